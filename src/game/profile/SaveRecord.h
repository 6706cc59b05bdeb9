#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "game/profile/Player.h"

namespace talvoran {

/// Profiles as MessagePack: each record is an array of its fields in a fixed order. A reader skips elements that it
/// does not know and keeps the defaults for those that are missing, so old and new versions share their saves.
/// Reading throws on malformed bytes.
namespace SaveRecord {

std::string Serialize(const Player& player);
std::string Serialize(const Player::MissionData& mission);
std::string Serialize(const Player::AirplaneData& airplane);

/// Null for a nil record.
std::unique_ptr<Player> DeserializePlayer(std::string_view bytes);
Player::AirplaneData DeserializeAirplaneData(std::string_view bytes);

}  // namespace SaveRecord

}  // namespace talvoran
