#pragma once

#include "engine/audio/audio_clip.h"

namespace kb {

class Assets;

/// The character of an engine.
enum class EngineKind { SmallPetrol, Diesel, TurboSix, V8, V10, V12, Bike };
inline constexpr int kEngineKindCount = 7;
inline constexpr int kEngineLayerCount = 16;

enum class BikeLayer { Idle, Coasting, Pulling };

/// The clips are balanced against each other and against the effects, to be played at full volume.
namespace sounds {

/// Cranks, catches, flares and settles to the idle of the running sound. The small petrol, the diesel and the bike
/// take 1.5 s and lead into their loops; the others lead into their layers at 3 s, and fade out just after.
SharedClip starter(Assets& assets, EngineKind kind);
/// The whole running sound of an everyday vehicle, for pitch 1 (idling) to 2.
SharedClip engineLoop(Assets& assets, EngineKind kind);
/// One of the loops, 0 the slowest, that EngineSound cross-fades.
SharedClip engineLayer(Assets& assets, EngineKind kind, int layer);
/// The bike's loops; the two that are not the idle suit pitch 1.2 to 2.5.
SharedClip bikeLayer(Assets& assets, BikeLayer layer);

}  // namespace sounds

}  // namespace kb
