/*
 * Pins down the game's text helpers with fixed inputs: countdowns, amounts, shortening, trimming,
 * replacing and the checks of names and mail addresses.
 */
#include <gmock/gmock.h>

#include "core/GameController.h"

namespace {

using Game = GameController;

TEST(FormatsTest, Countdowns) {
    EXPECT_EQ(Game::getDisplayTime(3725), "01:02:05");
    EXPECT_EQ(Game::getDisplayTime(360'000, true), "100h:00m:00s");
    // 200,000 seconds are 2 days, 7 hours, 33 minutes and 20 seconds; the weekly form drops the
    // seconds.
    EXPECT_EQ(Game::getWeeklyDisplayTime(200'000), "02:07:33");
    EXPECT_EQ(Game::getWeeklyDisplayTime(200'000, true), "02d:07h:33m");
}

TEST(FormatsTest, AmountsAreShortenedAndNeverRoundedUp) {
    // Digits past the second decimal are cut: 999,999 stays 999.99K instead of becoming 1000K. A
    // fraction that is cut to zero goes with its point, as 10,001 shows, and amounts below 10,000
    // stay whole.
    const std::pair<std::int64_t, const char*> cases[] = {
        {-20'000, "-20000"},  {9999, "9999"},    {10'001, "10K"},      {10'050, "10.05K"},       {10'500, "10.50K"},
        {999'999, "999.99K"}, {1'000'000, "1M"}, {1'234'567, "1.23M"}, {1'999'999'999, "1.99B"}, {5'000'000'000, "5B"}};
    for (const auto& [amount, text] : cases) EXPECT_EQ(Game::getDigitInNumberFormat(amount), text);
}

TEST(FormatsTest, ShorteningCountsBytesButKeepsCharactersWhole) {
    EXPECT_EQ(Game::getTrimmedString("Asha", true, 4), "Asha");
    EXPECT_EQ(Game::getTrimmedString("Ashali", true, 4), "Asha...");
    // Each of these characters takes three bytes in UTF-8, so 8 bytes have room for two. The next
    // one takes four and does not fit into 3, which leaves the dots alone.
    EXPECT_EQ(Game::getTrimmedString("आशा", false, 8), "आश");
    EXPECT_EQ(Game::getTrimmedString("😀", true, 3), "...");
}

TEST(FormatsTest, TrimmingAndReplacing) {
    EXPECT_EQ(Game::getTrimString("\t a b\r\n"), "a b");
    EXPECT_EQ(Game::getTrimString(" \v\f"), "");
    EXPECT_EQ(Game::getStringWithoutSpecialCharacters(R"("a"b')"), "ab'");

    std::string text = "aaa";
    // Text that was put in is not searched again, or this call would never end.
    Game::getReplaceString(text, "a", "aa");
    Game::getReplaceString(text, "", "b");
    EXPECT_EQ(text, "aaaaaa");
}

TEST(FormatsTest, NamesAndAddresses) {
    for (const char* name : {"a1", "_x", "Asha.K-9@home,"}) EXPECT_TRUE(Game::isNameValid(name)) << name;
    for (const char* name : {"", "a", "1a", "a.b", "Asha K", "Asha!"}) EXPECT_FALSE(Game::isNameValid(name)) << name;
    for (const char* mail : {"a@b.c", "asha.k@mail.example.com"}) EXPECT_TRUE(Game::isEmailValid(mail)) << mail;
    for (const char* mail : {"a@b", "@b.c", "a@b.c d"}) EXPECT_FALSE(Game::isEmailValid(mail)) << mail;
    EXPECT_FALSE(Game::isEmailValid(std::string(200'000, 'a')));
}

}  // namespace
