// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
// The soft click of two pieces joining, played through the desktop's sound
// server with libcanberra, the desktop's event-sound library.
#include <QObject>
#include <QString>

struct ca_context;

namespace tilora {

// Plays the join sound on the desktop's sound server as the stream "Tilora"
// with the role of a game, so that the desktop's mixer shows it under the
// game's name and a parent can turn it down or mute it there. The sound is
// made ready ahead (Prepare: the server connection made and the sound handed
// to the server's sample cache), so that a join is heard at once. Without a
// sound server, with a broken or missing sound file, the game stays silent
// and nothing is shown or logged.
class JoinSoundPlayer : public QObject {
    Q_OBJECT
public:
    // Plays the WAV file `soundFile`.
    explicit JoinSoundPlayer(QString soundFile, QObject* parent = nullptr);
    ~JoinSoundPlayer() override;

    // Connects to the sound server and hands it the sound, unless that was
    // done before; a connection that failed is tried again on the next call.
    void Prepare();
    // Plays the sound once, when it was made ready; otherwise does nothing,
    // so that no release ever waits for the sound server.
    void Play();

private:
    QString m_soundFile;
    ca_context* m_context = nullptr;  // open and holding the sound once prepared
};

// The installed join sound (common/ProgramFolders.h); empty when it is missing.
QString InstalledJoinSound();

}  // namespace tilora
