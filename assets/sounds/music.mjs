// Quiet lounge loops: an electric piano over a walking bass, with a vibraphone that comes and goes.
import { tune } from "../kit/index.mjs";

const [ELECTRIC_PIANO, VIBRAPHONE, BASS] = [4, 11, 32];

/** A bar is [bass note, chord, melody as [beat, pitch, beats]]. */
function loungeLoop(path, beat, bars, peak) {
  const played = (notesOf) =>
    bars.flatMap((bar, i) =>
      notesOf(bar).map(([on, pitch, beats, force]) => [(i * 4 + on) * beat, pitch, beats * beat, force]),
    );
  const voices = [
    {
      instrument: BASS,
      notes: played(([root]) => [
        [0, root, 1.4, 78],
        [1.5, root + 7, 0.45, 58],
        [2, root + 7, 1.4, 70],
        [3.5, root, 0.45, 56],
      ]),
    },
    {
      instrument: ELECTRIC_PIANO,
      notes: played(([, chord]) =>
        chord.flatMap((pitch) => [
          [0, pitch, 1.3, 50],
          [1.5, pitch, 0.8, 42],
          [3, pitch, 0.9, 46],
        ]),
      ),
    },
    { instrument: VIBRAPHONE, notes: played(([, , melody = []]) => melody.map((note) => [...note, 62])) },
  ];
  return tune(path, { seconds: bars.length * 4 * beat, voices, peak, loop: true });
}

const [F, Dm, Gm, C, Am, Bb] = [
  [41, [57, 60, 64, 67]],
  [38, [57, 60, 64, 65]],
  [43, [58, 62, 65, 69]],
  [36, [58, 62, 64, 67]],
  [45, [55, 60, 64, 67]],
  [34, [57, 60, 62, 65]],
];

export default [
  loungeLoop(
    "sounds/home_bgm.mp3",
    0.6,
    [
      [
        ...F,
        [
          [0.5, 72, 1],
          [1.5, 76, 1],
          [2.5, 79, 1.5],
        ],
      ],
      [...Dm, [[0, 77, 3]]],
      [
        ...Gm,
        [
          [0.5, 74, 1],
          [1.5, 77, 1],
          [2.5, 81, 1.5],
        ],
      ],
      [...C, [[0, 79, 3]]],
      [
        ...Am,
        [
          [0.5, 76, 1],
          [1.5, 79, 1],
          [2.5, 84, 1.5],
        ],
      ],
      [
        ...Dm,
        [
          [0, 81, 1.5],
          [1.5, 77, 2],
        ],
      ],
      [
        ...Gm,
        [
          [0, 74, 1.5],
          [1.5, 77, 1],
          [3, 76, 1],
        ],
      ],
      [...C, [[0, 72, 3]]],
      Bb,
      [
        ...Am,
        [
          [2, 76, 1],
          [3, 72, 1],
        ],
      ],
      [...Gm, [[0, 74, 3]]],
      C,
      Bb,
      [
        ...Am,
        [
          [2, 79, 1],
          [3, 76, 1],
        ],
      ],
      [...Gm, [[0, 77, 3]]],
      [...C, [[0, 76, 2]]],
    ],
    -16,
  ),
  loungeLoop(
    "sounds/bgm_gameplay.mp3",
    0.75,
    [
      Dm,
      [
        ...Bb,
        [
          [2, 69, 1],
          [3, 72, 1],
        ],
      ],
      [...Gm, [[0, 74, 4]]],
      Am,
      Dm,
      [
        ...Bb,
        [
          [2, 77, 1],
          [3, 74, 1],
        ],
      ],
      [...F, [[0, 72, 4]]],
      C,
      Bb,
      Am,
      [
        ...Gm,
        [
          [1, 70, 1],
          [2, 74, 2],
        ],
      ],
      [...Am, [[0, 72, 4]]],
    ],
    -21,
  ),
];
