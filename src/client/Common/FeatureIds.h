// The game modes that the companion runs, by their rows of static_function.
#pragma once

namespace client::Feature {

inline constexpr int SignIn = 11500;
inline constexpr int Retrieval = 13002;
inline constexpr int PetAwakenRoad = 32100;
inline constexpr int HeroTrial = 41400;
inline constexpr int Abyss = 41500;
inline constexpr int Arena = 50200;
inline constexpr int ResourceWar = 50800;
inline constexpr int TimedEvents = 60500;

}  // namespace client::Feature
