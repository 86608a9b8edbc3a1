export const APPLICATION_ID = "com.example.tarlow";

export const ads = { admobEnable: true, unityEnable: true };

/** A build whose version code is below "androidHard" must update; below "androidSoft" it is asked to. */
export const update = {
  androidHard: 1,
  androidSoft: 1,
  androidMsg: "A new version of Tarlow is here, with new decks and smoother play.",
  isMaintenance: false,
};
