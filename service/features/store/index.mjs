import inventory from "./inventory.mjs";
import purchases from "./purchases.mjs";
import refunds from "./refunds.mjs";

export default function store(service) {
  for (const feature of [purchases, refunds, inventory]) feature(service);
}
