// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
// The X desktop as a user meets it: the mouse, the keyboard and the windows
// through the X tools (tests/xserver/XTools.h), the screen through
// ImageMagick's `import`, every screenshot kept as a step's artifact.
#include <QImage>
#include <QPoint>
#include <QString>

#include <functional>
#include <optional>

#include "tests/xserver/XTools.h"

namespace tilora::e2e {

// How long one step of a test may take to show on the screen.
inline constexpr int kStepTimeoutMs = 30000;

class Desktop : public xserver::XTools {
public:
    // Screenshots are written to artifactDir as <nn>-<step>.png.
    explicit Desktop(QString artifactDir);

    // The whole screen, kept as an artifact named after the step.
    QImage Shot(const QString& step);
    // The whole screen while waiting for something; only the latest is kept.
    QImage Peek();
    // Takes screenshots until the condition holds on one (kept as the step's
    // artifact) or the time is up (the last one is kept then).
    QImage ShotWhen(const QString& step, const std::function<bool(const QImage&)>& holds,
                    int timeoutMs = kStepTimeoutMs);
    // Waits until the game's window (found by its empty board) stands with its
    // corner at `expected`; where it stands then.
    std::optional<QPoint> WindowCornerOnceAt(const QString& step, QPoint expected);

private:
    // The whole screen, written to `file`; a null picture when it cannot be read.
    QImage Grab(const QString& file);

    QString m_artifactDir;
    int m_shotNumber = 0;
};

}  // namespace tilora::e2e
