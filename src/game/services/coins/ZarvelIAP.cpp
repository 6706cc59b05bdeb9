/*
 * Keeps the coin balance in memory and mirrors it to an encrypted file. The wallet reads that file
 * while it is being constructed. GiveCoins and TakeCoins then change the balance, which tells the
 * listeners, and write the file afterwards.
 */
#include "game/services/coins/ZarvelIAP.h"

#include <algorithm>

#include "backends/Local.h"
#include "engine/system/Device.h"
#include "engine/system/Files.h"
#include "engine/system/PlatformSettings.h"
#include "game/app/CustomLogger.h"
#include "game/profile/FileUtils.h"

namespace talvoran {

using ZV_IAP::ZarvelIAPInventory;

namespace {

constexpr const char* coinsFileName = ".zvc_dat";

std::string PassPhrase() { return PlatformSettings::GetString("walletPassPrefix") + Device::UniqueId(); }

}  // namespace

void ZarvelIAPInventory::SetCoins(double balance) {
    // The callers do their sum in double, so it cannot overflow an int before the clamp. With 3
    // coins, removing 5 arrives here as -2.0 and leaves 0.
    coins = std::max(ToInt(balance), 0);
    OnCoinsChanged(coins);
}

void ZarvelIAPInventory::LoadCoinstFromFile() {
    coins = 0;
    const std::string path = Paths::InDataFolder(coinsFileName);
    const std::optional<std::string> text = Zarvel::FileUtils().LoadFromFileEncrypted(coinsFileName, PassPhrase());
    // Having no wallet yet is no error.
    if (!text)
        return Log::Write(Files::Exists(path) ? Log::Level::Error : Log::Level::Info,
                          "Failed to load Coins From File.");
    // A throw leaves the balance at the 0 set above. The copy matters because the next save writes
    // under the same file name.
    try {
        // Sets the field directly, so loading does not raise OnCoinsChanged.
        coins = std::max(ToInt(backends::ParseJson(*text).at("coins").get<double>()), 0);
        CL::L(*text);
    } catch (const std::exception& error) {
        Log::Error("Loading Coins From File error: {}", error.what());
        Files::CopyAside(path);
    }
}

void ZarvelIAPInventory::SaveCoinsToFile() const {
    try {
        Zarvel::FileUtils().SaveEncryptedToFile(
            coinsFileName, backends::ToCompactText({{"coins", coins}, {"timeStamp", 0}}), PassPhrase());
    } catch (const std::exception& error) {
        Log::Error("SaveToFile: {}", error.what());
    }
}

void ZarvelIAP::GiveCoins(int amount) {
    ZarvelIAPInventory::Instance().AddCoins(amount);
    ZarvelIAPInventory::Instance().SaveCoinsToFile();
}

void ZarvelIAP::TakeCoins(int amount) {
    ZarvelIAPInventory::Instance().RemoveCoins(amount);
    ZarvelIAPInventory::Instance().SaveCoinsToFile();
}

bool ZarvelIAP::TryTakeCoins(int amount) {
    if (!HasEnoughCoin(amount)) return false;
    TakeCoins(amount);
    return true;
}

}  // namespace talvoran
