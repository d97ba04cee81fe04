// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
// How the game's sound appears on the desktop's sound server.
namespace tilora::sound {

// The stream's and the client's name in the desktop's mixer.
inline constexpr char kStreamName[] = "Tilora";
// The stream's role (PulseAudio's media.role): a game's sounds.
inline constexpr char kMediaRole[] = "game";
// Names the program on the desktop (its desktop entry and icon).
inline constexpr char kApplicationId[] = "org.tilora.Tilora";
// libcanberra's backend for the desktop's sound server (PulseAudio, or PipeWire's PulseAudio service).
inline constexpr char kDriver[] = "pulse";
// The join sound in the server's sample cache, kept there while the game runs.
inline constexpr char kJoinEventId[] = "tilora-pieces-joined";
inline constexpr char kCacheControl[] = "permanent";
// libcanberra's number for the sounds the game plays (one kind only).
inline constexpr unsigned kJoinPlayId = 1;

}  // namespace tilora::sound
