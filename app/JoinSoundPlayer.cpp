// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include "app/JoinSoundPlayer.h"

#include "common/ProgramFolders.h"

#include <QDir>
#include <QFileInfo>

#include <canberra.h>

#include <utility>

namespace tilora {
namespace {

// How the game and its sound appear on the desktop's sound server.

// The stream's and the client's name in the desktop's mixer.
constexpr char kStreamName[] = "Tilora";
// The stream's role (PulseAudio's media.role): a game's sounds.
constexpr char kMediaRole[] = "game";
// Names the program on the desktop (its desktop entry and icon), given by the build.
constexpr char kApplicationId[] = TILORA_APP_ID;
// libcanberra's backend for the desktop's sound server (PulseAudio, or PipeWire's PulseAudio service).
constexpr char kDriver[] = "pulse";
// The join sound in the server's sample cache, kept there while the game runs.
constexpr char kJoinEventId[] = "tilora-pieces-joined";
constexpr char kCacheControl[] = "permanent";
// libcanberra's number for the sounds the game plays (one kind only).
constexpr unsigned kJoinPlayId = 1;

}  // namespace

JoinSoundPlayer::JoinSoundPlayer(QString soundFile, QObject* parent)
    : QObject(parent), m_soundFile(std::move(soundFile)) {}

JoinSoundPlayer::~JoinSoundPlayer() {
    if (m_context) ca_context_destroy(m_context);
}

void JoinSoundPlayer::Prepare() {
    if (m_context || m_soundFile.isEmpty()) return;
    ca_context* context = nullptr;
    if (ca_context_create(&context) != CA_SUCCESS) return;
    const QByteArray file = QFile::encodeName(m_soundFile);
    // The sound server only: no other backend names the stream in the mixer.
    // The sample is cached for good, so each join is one short request.
    const bool ready =
        ca_context_set_driver(context, kDriver) == CA_SUCCESS &&
        ca_context_change_props(context, CA_PROP_APPLICATION_NAME, kStreamName, CA_PROP_APPLICATION_ID,
                                kApplicationId, CA_PROP_APPLICATION_ICON_NAME, kApplicationId,
                                nullptr) == CA_SUCCESS &&
        ca_context_open(context) == CA_SUCCESS &&
        ca_context_cache(context, CA_PROP_EVENT_ID, kJoinEventId, CA_PROP_MEDIA_FILENAME, file.constData(),
                         CA_PROP_MEDIA_NAME, kStreamName, CA_PROP_MEDIA_ROLE, kMediaRole,
                         nullptr) == CA_SUCCESS;
    if (!ready) {
        ca_context_destroy(context);
        return;
    }
    m_context = context;
}

void JoinSoundPlayer::Play() {
    if (!m_context) return;
    const QByteArray file = QFile::encodeName(m_soundFile);
    // A failure to play leaves the game silent; there is nothing to tell the child.
    ca_context_play(m_context, kJoinPlayId, CA_PROP_EVENT_ID, kJoinEventId, CA_PROP_MEDIA_FILENAME,
                    file.constData(), CA_PROP_MEDIA_NAME, kStreamName, CA_PROP_MEDIA_ROLE, kMediaRole,
                    CA_PROP_CANBERRA_CACHE_CONTROL, kCacheControl, nullptr);
}

QString InstalledJoinSound() {
    const QString folder = FirstFolderBesideProgram(kSoundFolders);
    if (folder.isEmpty()) return {};
    const QString file = QDir(folder).filePath(kJoinSoundFileName);
    return QFileInfo::exists(file) ? file : QString();
}

}  // namespace tilora
