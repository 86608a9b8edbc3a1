// The lists that are words. Those that show through the language table are written with their Hindi.

/** Found anywhere in a text, so none may be part of a harmless word. The filter minds case. */
export const abusiveWords = ["idiot", "stupid", "bastard", "bitch", "asshole", "fuck", "bullshit", "kamina"].flatMap(
  (word) => [word, word[0].toUpperCase() + word.slice(1), word.toUpperCase()],
);

export const chatPresets = {
  "Hello!": "नमस्ते!",
  "Good luck": "शुभकामनाएँ",
  "Well played": "बढ़िया खेले",
  "Thanks!": "धन्यवाद!",
  "Hurry up": "जल्दी करो",
  "Oops!": "अरे!",
  "Nice one": "बहुत खूब",
  "So close": "बाल-बाल",
};

export const resultChatPresets = {
  "Good game": "अच्छा खेल",
  "Well played": "बढ़िया खेले",
  "One more?": "एक और?",
  "Bye!": "अलविदा!",
};

export const supportTopics = {
  "Login problem": "लॉगिन में समस्या",
  "Purchase problem": "खरीद में समस्या",
  "Missing coins or cash": "सिक्के या कैश नहीं मिले",
  "Connection problem": "कनेक्शन में समस्या",
  "Report a player": "खिलाड़ी की शिकायत",
  "Something else": "कुछ और",
};

const GAMES = [
  ["dice", "Tarlow Dice", "टारलो डाइस", "Roll, hold and beat the house.", "पासा फेंकें और बाज़ी जीतें।"],
  ["patience", "Tarlow Patience", "टारलो पेशेंस", "A quiet game of cards for one.", "अकेले खेलने का शांत खेल।"],
  ["chess", "Tarlow Chess", "टारलो शतरंज", "A new puzzle every day.", "हर दिन एक नई पहेली।"],
  ["pool", "Tarlow Pool", "टारलो पूल", "Line up and sink the eight.", "निशाना लगाएँ और जीतें।"],
];

export const moreGames = GAMES.map(([id, gName, , gInfo]) => ({
  gID: id,
  version: "1",
  // A picture is named by its packaged file, or by an address.
  image: id === "pool" ? `{service}/files/res/MoreGamesIcon/${id}.png` : `${id}.png`,
  gName,
  gInfo,
  android: `https://example.com/store/com.example.${id}`,
}));

export const moreGamesTexts = Object.fromEntries(
  GAMES.flatMap(([, name, hindiName, info, hindiInfo]) => [
    [name, hindiName],
    [info, hindiInfo],
  ]),
);
