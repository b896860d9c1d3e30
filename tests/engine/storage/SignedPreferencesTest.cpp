/*
 * Checks that signed values and encrypted texts are accepted only when they are unchanged and the
 * keys are the same, by altering the plain Preferences beneath or the encrypted text itself.
 */
#include <gtest/gtest.h>

#include "engine/storage/Preferences.h"
#include "engine/storage/SignedPreferences.h"

namespace engine {

namespace {

const std::string Keys[] = {"one", "two"};
// Joined end to end, both pairs read "onetwo", so these tests also fail if the keys are merged
// without marking where one stops.
const std::string OtherKeys[] = {"onet", "wo"};

TEST(SignedPreferences, VerifiesOnlyWhatItWroteUnderThatKeyWithThoseKeys) {
    Preferences preferences;
    SignedPreferences signedPreferences(preferences);
    signedPreferences.SetKeys(Keys);
    for (const char* key : {"kept", "edited", "copied"})
        signedPreferences.SetInt(key, 5);
    preferences.SetInt("edited", 6);
    // The signature is taken from an equal value, 5, under another key, so it is rejected only if
    // the key's name is part of what is signed.
    preferences.SetString("copied.signature", preferences.GetString("kept.signature"));

    EXPECT_TRUE(signedPreferences.VerifyInt("kept"));
    for (const char* key : {"edited", "copied", "missing"})
        EXPECT_FALSE(signedPreferences.VerifyInt(key)) << key;
    signedPreferences.SetKeys(OtherKeys);
    EXPECT_FALSE(signedPreferences.VerifyInt("kept"));
}

TEST(SignedPreferences, DeciphersOnlyAnUntouchedTextWithTheSameKeys) {
    Preferences preferences;
    SignedPreferences cipher(preferences);
    cipher.SetKeys(Keys);
    const std::string encrypted = cipher.Encrypt("{\"BestScore\":12}");
    std::string altered = encrypted;
    // Picking whichever of the two letters isn't there makes sure that the text really changes.
    altered[40] = altered[40] == 'A' ? 'B' : 'A';

    EXPECT_EQ(cipher.Decrypt(encrypted), "{\"BestScore\":12}");
    for (const std::string& damaged : {altered, encrypted.substr(0, 8), std::string("?!"), std::string()})
        EXPECT_EQ(cipher.Decrypt(damaged), std::nullopt) << damaged;
    cipher.SetKeys(OtherKeys);
    EXPECT_EQ(cipher.Decrypt(encrypted), std::nullopt);
}

} // namespace

} // namespace engine
