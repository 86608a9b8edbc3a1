// What the dealer says in the tutorial.
import { texts } from "../kit/index.mjs";

export default [
  texts(
    {
      WELCOME_DIALOG: [
        "Welcome to Tarlow! Shall I show you how to play? It takes only a minute.",
        "Tarlow में आपका स्वागत है! क्या मैं आपको खेलना सिखाऊँ? बस एक मिनट लगेगा।",
      ],
      REVISIT_DIALOG: [
        "No problem! You can start the tutorial at any time from the settings.",
        "कोई बात नहीं! आप सेटिंग्स से कभी भी ट्यूटोरियल शुरू कर सकते हैं।",
      ],
    },
    "ftueDB.plist",
  ),
];
