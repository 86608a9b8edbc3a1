import { deckSkeleton } from "../kit/index.mjs";

export default [deckSkeleton("res/spine/CardShuffle_2/Card")];
