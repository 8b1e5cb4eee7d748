/*
 * Exercises the device layer with no real device behind it: the platform bridge, web view,
 * clipboard, vibrator, permissions, secure bytes and the credential vault. Bridge callbacks, page
 * messages and permission answers go through a main-thread queue, so the tests first check that
 * nothing has arrived, then step or drain and check again. The vault tests work on real files in a
 * temporary directory and cover reopening, damage, missing or wrong keys and file modes. The
 * cipher below the vault is checked on its own against a published vector.
 */
#include "../TempDir.h"
#include "../scene/SceneTestSupport.h"

#include "Stage/device/Clipboard.h"
#include "Stage/device/CredentialVault.h"
#include "Stage/device/DesktopBridge.h"
#include "Stage/device/NamedObjectMessenger.h"
#include "Stage/device/Permissions.h"
#include "Stage/device/RecordingBridge.h"
#include "Stage/device/SecureBytes.h"
#include "Stage/device/Vibrator.h"
#include "Stage/device/WebViewHost.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

using stagetest::TempDir;
using scenetest::Rig;

namespace {

TEST(PlatformBridge, DesktopAnswersNeutrallyUnlessTold) {
    stage::DesktopBridge b;
    EXPECT_EQ(b.CallStaticAs<std::string>("com.pub.Sdk", "getChannel"), "");
    EXPECT_EQ(b.CallStaticAs<int>("com.pub.Sdk", "getVersionCode"), 0);
    EXPECT_FALSE(b.CallStaticAs<bool>("com.pub.Sdk", "isLogin"));
    b.SetAnswer("com.pub.Sdk", "getVersionCode", 42);
    // The answer was stored as an int and is still readable as a wider integer, but asking for a
    // string gives the neutral empty one instead of a conversion.
    EXPECT_EQ(b.CallStaticAs<std::int64_t>("com.pub.Sdk", "getVersionCode"), 42);
    EXPECT_EQ(b.CallStaticAs<std::string>("com.pub.Sdk", "getVersionCode"), "");  // another kind
}

class SdkReceiver : public stage::NodeComponent {
public:
    std::vector<std::string> got;

protected:
    // The messenger finds a method by the name registered here, so the string must match the one
    // given to FireMessage.
    void RegisterMethods(stage::MethodTable& t) override {
        t.Add("OnLoginResult", [this](const std::string& s) { got.push_back(s); });
    }
};

TEST(PlatformBridge, RecordsCallsAndDeliversCallbacksOnTheNextFrame) {
    Rig rig;
    stage::RecordingBridge bridge(rig.queue);
    stage::NamedObjectMessenger messenger(&rig.world);
    auto* receiver = rig.world.CreateNode("SdkObject")->AddComponent<SdkReceiver>();
    bridge.SetAnswer("com.pub.Sdk", "getChannel", std::string("tap"));
    EXPECT_EQ(bridge.CallStaticAs<std::string>("com.pub.Sdk", "getChannel"), "tap");
    bridge.CallStatic("com.pub.Sdk", "login", {std::string("user"), 3, true});
    ASSERT_EQ(bridge.CallsTo("login").size(), 1u);
    // Taken by value, so the checks below don't depend on the bridge's own list of calls.
    const auto call = bridge.CallsTo("login")[0];
    EXPECT_EQ(call.className, "com.pub.Sdk");
    EXPECT_EQ(call.args, (stage::PlatformBridge::Args{std::string("user"), 3, true}));

    std::vector<std::string> listened;
    bridge.SetListener("PayListener", [&](const std::string& m, const stage::PlatformBridge::Args& a) {
        listened.push_back(m + ":" + stage::BridgeAs<std::string>(a.at(0)));
    });
    bridge.FireListener("PayListener", "onPaid", {std::string("order-1")});
    bridge.FireMessage("SdkObject", "OnLoginResult", "{\"code\":0}", &messenger);
    bridge.FireListener("Nobody", "onX");  // logged and dropped
    EXPECT_TRUE(listened.empty());         // not inside the call
    EXPECT_TRUE(receiver->got.empty());
    // One step delivers both the listener call and the node message, since the bridge was built on
    // the rig's queue.
    rig.Step();
    EXPECT_EQ(listened, (std::vector<std::string>{"onPaid:order-1"}));
    EXPECT_EQ(receiver->got, (std::vector<std::string>{"{\"code\":0}"}));
    // Send reports an unknown node name by returning false.
    EXPECT_FALSE(messenger.Send("Missing", "OnLoginResult", ""));
}

TEST(DeviceRecorders, WebViewClipboardVibrationPermissions) {
    stage::MainThreadQueue q;
    stage::WebViewHost web(q);
    std::string page;
    web.SetMessageListener([&](const std::string& m) { page = m; });
    web.LoadURL("https://pay.example.invalid/o?id=1", true, "https://shop.example.invalid");
    EXPECT_TRUE(web.IsOpen());
    EXPECT_EQ(web.Referer(), "https://shop.example.invalid");
    web.FirePageMessage("paid");
    EXPECT_EQ(page, "");
    q.Drain();
    EXPECT_EQ(page, "paid");
    web.Close();
    EXPECT_FALSE(web.IsOpen());
    EXPECT_EQ(web.Requests().back().what, "close");

    stage::Clipboard clip;
    clip.SetText("code-123");
    EXPECT_EQ(clip.GetText(), "code-123");

    stage::Vibrator vib;
    vib.Vibrate();
    vib.SetHasVibrator(false);
    vib.Vibrate();
    // The second Vibrate came after the vibrator was taken away and isn't counted.
    EXPECT_EQ(vib.Count(), 1);

    stage::Permissions perms(q);
    perms.SetAnswer("READ_PHONE_STATE", false);
    std::vector<std::pair<std::string, bool>> answers;
    perms.Request("WRITE_STORAGE", [&](const std::string& p, bool g) { answers.emplace_back(p, g); });
    perms.Request("READ_PHONE_STATE", [&](const std::string& p, bool g) { answers.emplace_back(p, g); });
    // Even a permission with a scripted answer is not answered inside Request. After the drain the
    // answers come in the order of the requests, and the name without a script counts as granted.
    EXPECT_TRUE(answers.empty());
    q.Drain();
    EXPECT_EQ(answers, (std::vector<std::pair<std::string, bool>>{{"WRITE_STORAGE", true}, {"READ_PHONE_STATE", false}}));
    EXPECT_TRUE(perms.Has("WRITE_STORAGE"));
    EXPECT_FALSE(perms.Has("READ_PHONE_STATE"));
}

TEST(SecureBytes, RandomAndDistinct) {
    auto a = stage::SecureBytes::Random(32), b = stage::SecureBytes::Random(32);
    ASSERT_EQ(a.size(), 32u);
    EXPECT_NE(std::vector<std::uint8_t>(a.data(), a.data() + 32), std::vector<std::uint8_t>(b.data(), b.data() + 32));
    stage::SecureBytes c = std::move(a);
    // Moving hands the bytes over and must leave the source empty, so that one object holds them.
    EXPECT_TRUE(a.empty());
    EXPECT_EQ(c.size(), 32u);
}

// Gives the permission bits of a file. A failed stat gives 0xFFFF, which no value masked with 0777
// can equal, so a missing file can't pass a mode check.
unsigned Mode(const std::filesystem::path& p) {
    struct stat st {};
    return ::stat(p.c_str(), &st) == 0 ? (st.st_mode & 0777) : 0xFFFF;
}

TEST(CredentialVault, SecretsSurviveAReopenAndAreNeverInTheClear) {
    TempDir dir;
    const auto vault = dir / "save/vault.bin", key = dir / "keys/vault.key";
    const std::string password = "hunter2-\xE5\xAF\x86\xE7\xA0\x81";
    {
        auto v = stage::CredentialVault::OpenFile(vault, key);
        ASSERT_TRUE(v->Ok());
        EXPECT_TRUE(v->Put("password", password));
        // The length is given because the text holds a zero byte; without it the string would stop
        // after the first character.
        EXPECT_TRUE(v->Put("token", std::string("a\0b", 3)));
        EXPECT_TRUE(v->Put("gone", "x"));
        EXPECT_TRUE(v->Remove("gone"));
    }
    // Both files must be readable and writable by their owner alone.
    EXPECT_EQ(Mode(key), 0600u);
    EXPECT_EQ(Mode(vault), 0600u);
    const std::string onDisk = stagetest::ReadFile(vault);
    EXPECT_EQ(onDisk.find("hunter2"), std::string::npos);
    EXPECT_EQ(onDisk.find("password"), std::string::npos);  // names are enciphered too
    // The file starts with a plain five-byte header, four letters and a byte of value 1; the
    // length argument fixes the comparison at those five.
    EXPECT_EQ(onDisk.substr(0, 5), std::string("TVLT\x01", 5));

    auto v = stage::CredentialVault::OpenFile(vault, key);
    ASSERT_TRUE(v->Ok());
    EXPECT_EQ(v->Get("password"), password);
    EXPECT_EQ(v->Get("token"), std::string("a\0b", 3));
    EXPECT_FALSE(v->Has("gone"));
    EXPECT_EQ(v->Names(), (std::vector<std::string>{"password", "token"}));
    // A fresh nonce per write: the same content enciphers differently.
    v->Put("password", password);
    EXPECT_NE(stagetest::ReadFile(vault), onDisk);
}

TEST(CredentialVault, DamageOrAWrongKeyIsReportedAndNothingIsOverwritten) {
    TempDir dir;
    const auto vault = dir / "vault.bin", key = dir / "vault.key";
    stage::CredentialVault::OpenFile(vault, key)->Put("password", "secret");
    std::string bytes = stagetest::ReadFile(vault);
    // A single flipped bit in the middle of the file is enough to make the whole vault refuse to
    // open.
    bytes[bytes.size() / 2] ^= 0x01;
    dir.Write("vault.bin", bytes);

    auto v = stage::CredentialVault::OpenFile(vault, key);
    EXPECT_FALSE(v->Ok());
    EXPECT_FALSE(v->Get("password").has_value());
    // A vault that failed to open must refuse writes, or a Put would replace data that might still
    // be recovered.
    EXPECT_FALSE(v->Put("password", "new"));
    EXPECT_EQ(stagetest::ReadFile(vault), bytes);  // left as found
    ASSERT_TRUE(v->Reset());                        // on purpose only
    EXPECT_TRUE(v->Put("password", "new"));

    std::filesystem::remove(key);  // a vault without its key: no new key is made over it
    auto orphan = stage::CredentialVault::OpenFile(vault, key);
    // With the vault file present and its key gone, opening fails and creates no key file, because
    // a new key could never read the old content.
    EXPECT_FALSE(orphan->Ok());
    EXPECT_FALSE(std::filesystem::exists(key));

    // The right length but other bytes, so the failure comes from the key not matching and not
    // from its size.
    dir.Write("vault.key", std::string(32, 'k'));  // some other key
    ::chmod(key.c_str(), 0644);
    auto wrong = stage::CredentialVault::OpenFile(vault, key);
    EXPECT_FALSE(wrong->Ok());
    EXPECT_EQ(Mode(key), 0600u);  // tightened

    const auto k = stage::SecureBytes::Random(32);
    auto sealed = stage::CredentialVault::Seal(k, {{"a", "b"}});
    ASSERT_TRUE(sealed);
    // Cuts at nothing, at the end of the header, a little past it and one byte short of the full
    // length. Open must return no value for each, rather than read past the end or give part of
    // the content.
    for (std::size_t cut : {std::size_t(0), std::size_t(5), std::size_t(20), sealed->size() - 1}) {
        std::vector<std::uint8_t> part(sealed->begin(), sealed->begin() + static_cast<std::ptrdiff_t>(cut));
        EXPECT_FALSE(stage::CredentialVault::Open(k, part).has_value()) << cut;
    }
    EXPECT_EQ(stage::CredentialVault::Open(k, *sealed)->at("a"), "b");
}

// Turns pairs of hex digits into bytes, so "cafe" gives 0xca and 0xfe. An odd last digit is
// dropped by the loop condition.
std::vector<std::uint8_t> Hex(const std::string& h) {
    std::vector<std::uint8_t> v;
    for (std::size_t i = 0; i + 1 < h.size(); i += 2) v.push_back(static_cast<std::uint8_t>(std::stoi(h.substr(i, 2), nullptr, 16)));
    return v;
}

TEST(CredentialVault, CipherMatchesThePublishedGcmTestVector) {
    // AES-256 test case 16 of the original GCM paper (McGrew and Viega):
    // 60 bytes of plain text with 20 bytes of associated data.
    const stage::SecureBytes key(Hex("feffe9928665731c6d6a8f9467308308feffe9928665731c6d6a8f9467308308"));
    // 24 hex digits make the 12-byte nonce; it is passed as a bare pointer, so its length is not
    // checked by the call.
    const auto nonce = Hex("cafebabefacedbaddecaf888");
    const auto aad = Hex("feedfacedeadbeeffeedfacedeadbeefabaddad2");
    const auto plain = Hex(
        "d9313225f88406e5a55909c5aff5269a86a7a9531534f7da2e4c303d8a318a72"
        "1c3c0c95956809532fcf0e2449a6b525b16aedf5aa0de657ba637b39");
    // The result is 76 bytes: 60 of cipher text, as many as the plain text, followed by the
    // 16-byte tag.
    const auto expected = Hex(
        "522dc1f099567d07f47f37a32a84427d643a8cdcbfe5c0c97598a2bd2555d1aa"
        "8cb08e48590dbb3da7b08b1056828838c5f61e6393ba7a0abcc9f662"
        "76fc6ece0f4e1768cddf8853bb2d551b");
    const auto sealed = stage::CredentialVault::AesGcmSeal(key, nonce.data(), aad, plain);
    ASSERT_TRUE(sealed);
    EXPECT_EQ(*sealed, expected);
    EXPECT_EQ(stage::CredentialVault::AesGcmOpen(key, nonce.data(), aad, expected.data(), expected.size()), plain);
    auto forged = expected;
    // The last byte belongs to the tag, so the cipher text itself is intact and the tag comparison
    // alone must reject it.
    forged.back() ^= 1;
    EXPECT_FALSE(stage::CredentialVault::AesGcmOpen(key, nonce.data(), aad, forged.data(), forged.size()));
    // Leaving out the associated data must fail too, although it is not part of the sealed bytes.
    EXPECT_FALSE(stage::CredentialVault::AesGcmOpen(key, nonce.data(), {}, expected.data(), expected.size()));
}

TEST(CredentialVault, InMemoryFormForTests) {
    auto v = stage::CredentialVault::InMemory();
    EXPECT_TRUE(v->Put("token", "t"));
    EXPECT_EQ(v->Get("token"), "t");
    // An unknown name gives an empty optional, which a caller can tell apart from a stored empty
    // string.
    EXPECT_FALSE(v->Get("nope").has_value());
}

}  // namespace
