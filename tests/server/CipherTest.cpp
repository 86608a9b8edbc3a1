/*
 * Checks the XXTEA code against the Node library by letting each side decrypt what the other
 * encrypted. The library runs in a child process that answers line by line, with Base64 keeping
 * raw bytes within a line. A second test covers what decryption has to refuse.
 */
#include <gmock/gmock.h>

#include "engine/io/Base64.h"
#include "server/Xxtea.h"
#include "support/ChildProcess.h"
#include "support/Folders.h"

using namespace engine;
using namespace ZServer;

namespace {

// It has 20 characters on purpose: only the first 16 count, and the script cuts its copy to match.
constexpr const char* kKey = "0123456789abcdefWXYZ";

/// Answers each line of "encrypt" or "decrypt" and Base64 bytes with Base64 bytes.
constexpr const char* kOtherCipher = R"(
    const [library, key] = [require(process.argv[1]), Buffer.from(process.argv[2]).subarray(0, 16)];
    require("readline").createInterface(process.stdin).on("line", (line) => {
        const [verb, bytes] = line.split(" ");
        console.log(Buffer.from(library[verb](Buffer.from(bytes, "base64"), key)).toString("base64"));
    });
)";

TEST(Cipher, AgreesWithTheServicesLibraryBothWays) {
    support::ChildProcess other(
        {"node", "-e", kOtherCipher, support::projectFolder() + "/node_modules/xxtea-node", kKey});
    // The short lengths lie on and around multiples of 4, where padding to whole words changes.
    for (const int length : {1, 3, 4, 5, 8, 9, 100, 205, 209, 5000}) {
        std::string plain;
        // The cast wraps round, giving 200, 237, 18 and so on, so the data is not plain text.
        for (int i = 0; i < length; ++i) plain += static_cast<char>(i * 37 + 200);

        other.writeLine("decrypt " + encodeBase64(xxtea_encrypt(plain, kKey)));
        EXPECT_EQ(other.readLine(), encodeBase64(plain)) << length;
        other.writeLine("encrypt " + encodeBase64(plain));
        EXPECT_EQ(xxtea_decrypt(decodeBase64(other.readLine().value()).value(), kKey), plain) << length;
    }
}

TEST(Cipher, RefusesWhatIsNotItsOwn) {
    const std::string block = xxtea_encrypt(R"({"bid":3})", kKey);
    EXPECT_TRUE(xxtea_decrypt(block, "0123456789abcdef----")) << "only 16 bytes of the key count";
    EXPECT_FALSE(xxtea_decrypt(block, "another key"));
    // The block no longer consists of whole 4-byte words.
    EXPECT_FALSE(xxtea_decrypt(block.substr(0, block.size() - 3), kKey));
    EXPECT_FALSE(xxtea_decrypt("", kKey));
    EXPECT_EQ(xxtea_encrypt("", kKey), std::string(4, '\0'));
    EXPECT_FALSE(xxtea_decrypt(std::string(4, '\0'), kKey));
}

}  // namespace
