// Where the parts that all popups have sit on a panel of w × h around the screen's centre, to spread into `element`.

export const titleSpot = (h) => [0, h / 2 - 4];
export const closeSpot = (w, h) => [w / 2 - 22, h / 2 - 22];
