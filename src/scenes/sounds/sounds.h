/*
 * Holds the catalogue of the game's clips and the function that attaches one to an object. An
 * entry gives a name, a length in seconds and, where the default does not fit, a kind; the kind
 * marks music, loops and sounds that are repeated often. Scenes pass an entry to AddSound, while
 * the sound baker's recipes refer to the same entries, so both sides agree on name and length. The
 * constants are inline, so all files that include this header share one object for each clip.
 */
#pragma once

#include "platform/audio/audio_clip.h"

namespace brakkon {

// Forward declarations are enough for a signature that uses only references, and spare the
// includers of this header two more headers.
class AudioSource;
class Object;

// Gives the object a source for the clip, looping if the clip is a hum or music:
//   gun.fireSfx = &AddSound(tank, sound::kGunCannon);
// The clips are balanced against each other at volume 1.
AudioSource& AddSound(Object& object, const AudioClip& clip);

}  // namespace brakkon

// Every sound of the game. Each has a recipe in recipes/, from which the build makes its file.
namespace brakkon::sound {

// The length follows from the score: 3 sections of 8 bars are 96 beats, and at 100 beats a minute
// a beat takes 0.6 s, which gives 57.6 s. A new tempo or another section in LobbyMusic calls for a
// new number here.
inline constexpr AudioClip kLobbyMusic{"lobby_music", 57.6f, ClipKind::Music};
inline constexpr AudioClip kBattleMusic{"battle_music", 54.86f, ClipKind::Music};
inline constexpr AudioClip kBossMusic{"boss_music", 51.2f, ClipKind::Music};

// Screens.
inline constexpr AudioClip kButton{"button", 0.12f};
inline constexpr AudioClip kPopup{"popup", 0.35f};
inline constexpr AudioClip kGoldTick{"gold_tick", 0.15f, ClipKind::Repeated};
inline constexpr AudioClip kGemTick{"gem_tick", 0.2f, ClipKind::Repeated};
// Indexed from 0 while the names count from 1, so kSlotTicks[0] is slot_tick_1. SlotTick in the
// recipes relies on there being three.
inline constexpr AudioClip kSlotTicks[] = {{"slot_tick_1", 0.12f}, {"slot_tick_2", 0.12f}, {"slot_tick_3", 0.12f}};
inline constexpr AudioClip kSlotStop{"slot_stop", 1.2f};
inline constexpr AudioClip kUpgrade{"upgrade", 0.5f};
inline constexpr AudioClip kAbilityUnlock{"ability_unlock", 1.4f};
// The fanfare's main chord arrives only at 0.66 s, so most of this length is its ringing out.
inline constexpr AudioClip kTankUnlock{"tank_unlock", 2.2f};
inline constexpr AudioClip kGoldBonus{"gold_bonus", 0.9f};
inline constexpr AudioClip kGoldBonus10X{"gold_bonus_10x", 1.8f};

// Banners and results of a run.
inline constexpr AudioClip kWaveStart{"wave_start", 0.9f};
// Must cover three sirens, the last of which starts at 1.4 s and ends near 2.18 s, and the low
// drone under them, which takes 0.3 + 1.4 + 0.7 = 2.4 s.
inline constexpr AudioClip kBossWarning{"boss_warning", 2.4f};
// Eleven quick notes 0.055 s apart put the last one at 0.55 s; the closing chord at 0.62 s has the
// remaining time to fade.
inline constexpr AudioClip kExtraGoldStart{"extra_gold_start", 1.8f};
inline constexpr AudioClip kStageClear{"stage_clear", 2.2f};
inline constexpr AudioClip kGameOver{"game_over", 2.2f};

// Cubes and the arena.
inline constexpr AudioClip kEnemyHit{"enemy_hit", 0.08f, ClipKind::Repeated};
inline constexpr AudioClip kEnemyCriticalHit{"enemy_critical_hit", 0.16f, ClipKind::Repeated};
inline constexpr AudioClip kEnemyDeath{"enemy_death", 0.32f, ClipKind::Repeated};
inline constexpr AudioClip kEnemySplit{"enemy_split", 0.25f, ClipKind::Repeated};
inline constexpr AudioClip kEnemySummon{"enemy_summon", 0.8f, ClipKind::Repeated};
inline constexpr AudioClip kPropBreak{"prop_break", 0.4f, ClipKind::Repeated};
inline constexpr AudioClip kCoinGet{"coin_get", 0.3f, ClipKind::Repeated};
inline constexpr AudioClip kGearGet{"gear_get", 0.35f, ClipKind::Repeated};
inline constexpr AudioClip kGiftGet{"gift_get", 0.9f};

// Bosses.
inline constexpr AudioClip kBossSummon{"boss_summon", 2.0f};
inline constexpr AudioClip kBossDeath{"boss_death", 2.4f};
inline constexpr AudioClip kBossCharge{"boss_charge", 1.0f};  // Announces any attack.
inline constexpr AudioClip kBossDash{"boss_dash", 0.7f};
inline constexpr AudioClip kBossShot{"boss_shot", 0.35f, ClipKind::Repeated};
inline constexpr AudioClip kBossAbsorb{"boss_absorb", 0.5f, ClipKind::Repeated};
// For a loop the length is one turn, not how long the sound is heard. The end has to run into the
// beginning without a step, or a click returns every second.
inline constexpr AudioClip kBossLaserHum{"boss_laser_hum", 1.0f, ClipKind::Loop};    // The beams are out.
inline constexpr AudioClip kBossLaserBeam{"boss_laser_beam", 1.0f, ClipKind::Loop};  // The beams hurt.
inline constexpr AudioClip kMeteorFall{"meteor_fall", 1.8f};
inline constexpr AudioClip kMeteorLand{"meteor_land", 1.0f};

// The tank.
inline constexpr AudioClip kGunCannon{"gun_cannon", 0.2f, ClipKind::Repeated};  // The plain main gun.
// Both the BattleShip and the BlazeTank name this clip as their main shot.
inline constexpr AudioClip kGunHeavy{"gun_heavy", 0.28f, ClipKind::Repeated};   // Big hulls and many barrels.
inline constexpr AudioClip kGunRapid{"gun_rapid", 0.12f, ClipKind::Repeated};   // Miniguns.
inline constexpr AudioClip kGunEnergy{"gun_energy", 0.2f, ClipKind::Repeated};  // Plasma, photon, sonic, lightning.
inline constexpr AudioClip kGunEscort{"gun_escort", 0.14f, ClipKind::Repeated};
inline constexpr AudioClip kTankHit{"tank_hit", 0.45f};
inline constexpr AudioClip kTankExplosion{"tank_explosion", 1.8f};
inline constexpr AudioClip kTankRepair{"tank_repair", 1.0f};
inline constexpr AudioClip kShieldUp{"shield_up", 0.6f};
inline constexpr AudioClip kShieldBreak{"shield_break", 0.7f};
inline constexpr AudioClip kBuff{"buff", 0.6f};

// The tanks' special weapons.
inline constexpr AudioClip kPlasmaShot{"plasma_shot", 0.55f};
inline constexpr AudioClip kPlasmaExplosion{"plasma_explosion", 0.55f, ClipKind::Repeated};
inline constexpr AudioClip kLaserBeam{"laser_beam", 1.0f, ClipKind::Loop};
inline constexpr AudioClip kShockWave{"shock_wave", 0.8f};
// The battleship spaces these at least 0.1 s apart, half the clip's length, so neighbouring shots
// may overlap.
inline constexpr AudioClip kBombardShot{"bombard_shot", 0.2f, ClipKind::Repeated};
inline constexpr AudioClip kBombardHit{"bombard_hit", 0.22f, ClipKind::Repeated};
// Sounds when the battleship's energy cannon fires; its escort version has no such source and
// leaves it out.
inline constexpr AudioClip kCannonShot{"cannon_shot", 0.6f};
// Goes with the cannon ball itself, as the hit sound handed to its projectile, and not with the
// gun that fires it.
inline constexpr AudioClip kCannonHit{"cannon_hit", 0.3f, ClipKind::Repeated};
// A loop like kLaserBeam, so it goes on until its source is stopped, however long the weapon is
// active.
inline constexpr AudioClip kChainLightning{"chain_lightning", 1.0f, ClipKind::Loop};
inline constexpr AudioClip kMissileShot{"missile_shot", 0.5f, ClipKind::Repeated};
inline constexpr AudioClip kMissileExplosion{"missile_explosion", 0.5f, ClipKind::Repeated};

// Abilities.
inline constexpr AudioClip kMineLanding{"mine_landing", 0.25f, ClipKind::Repeated};
inline constexpr AudioClip kMineExplosion{"mine_explosion", 0.7f, ClipKind::Repeated};
inline constexpr AudioClip kTurretShot{"turret_shot", 0.1f, ClipKind::Repeated};
inline constexpr AudioClip kDroneShot{"drone_shot", 0.12f, ClipKind::Repeated};
inline constexpr AudioClip kSpreadDroneShot{"spread_drone_shot", 0.2f, ClipKind::Repeated};
inline constexpr AudioClip kScavengerShot{"scavenger_shot", 0.1f, ClipKind::Repeated};
inline constexpr AudioClip kShurikenHit{"shuriken_hit", 0.18f, ClipKind::Repeated};
inline constexpr AudioClip kShurikenBounce{"shuriken_bounce", 0.28f, ClipKind::Repeated};
inline constexpr AudioClip kOrbDischarge{"orb_discharge", 0.4f, ClipKind::Repeated};
inline constexpr AudioClip kFireStorm{"fire_storm", 1.0f};
inline constexpr AudioClip kIcicle{"icicle", 0.9f};
inline constexpr AudioClip kThunderStorm{"thunder_storm", 1.2f};

}  // namespace brakkon::sound
