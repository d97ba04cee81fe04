// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
// The game's state without any window: the current puzzle (its picture and
// pieces) and the settings the next cut uses. Windows show it and call its
// verbs; each verb either completes or leaves everything as it was. Every
// rule is in logical pixels; the device scale is the board's
// (PuzzleBoard::SetScale, told by the view that shows it), and a picture is
// read as large as that scale needs.
#include <QByteArray>
#include <QImage>
#include <QObject>
#include <QString>

#include "board/CutSettings.h"
#include "board/PuzzleBoard.h"
#include "board/RandomSource.h"

namespace tilora {

class Store;

class PuzzleGame : public QObject {
    Q_OBJECT
public:
    // Joint masks come from `artStore`, the main artwork store; every draw
    // (scattering, joint variants, turns) comes from `random`.
    explicit PuzzleGame(Store& artStore, RandomInt random = ClockSeededRandom(), QObject* parent = nullptr);

    // A new puzzle from a picture file ("Otwórz", a dropped file). Throws
    // TiloraError when the file is no usable picture.
    void NewPuzzleFromFile(const QString& fileName);
    // A new puzzle from the bytes of a picture file whose name would end in
    // the extension (a pasted picture): the readers and limits of a file.
    // Throws TiloraError when they are no usable picture.
    void NewPuzzleFromBytes(const QByteArray& bytes, const QString& extension);
    // A new puzzle from the bytes of a JPEG picture (a gallery download).
    // Throws TiloraError when they are no usable picture.
    void NewPuzzleFromJpeg(const QByteArray& jpeg);
    // A new puzzle from a picture of any size, which the board stretches to
    // its 840 x 620 logical pixels.
    void NewPuzzle(const QImage& picture);

    // Makes the settings the applied ones and, when a puzzle exists, cuts its
    // picture again with them, even when they are unchanged. Throws
    // TiloraError when that cut fails; the settings stay as they were then.
    void ApplySettings(const CutSettings& settings);

    const CutSettings& AppliedSettings() const { return m_applied; }
    bool HasPuzzle() const { return !m_board.BoardPicture().isNull(); }
    // The whole picture of the current puzzle as the board shows it, at the
    // device scale (its device pixel ratio), as previewed; null before the
    // first puzzle.
    const QImage& Picture() const { return m_board.BoardPicture(); }
    // The picture the puzzle was made from, the best the game holds, as printed.
    const QImage& PrintedPicture() const { return m_board.SourcePicture(); }

    // The pieces, for the view that shows them and lets the child move them.
    PuzzleBoard& Board() { return m_board; }
    const PuzzleBoard& Board() const { return m_board; }

signals:
    // A new puzzle replaced the old one; its board picture.
    void puzzleChanged(const QImage& picture);

private:
    void Cut(const QImage& boardPicture, const CutSettings& settings);

    PuzzleBoard m_board;
    CutSettings m_applied;
};

}  // namespace tilora
