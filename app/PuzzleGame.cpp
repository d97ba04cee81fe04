// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include "app/PuzzleGame.h"

#include "intake/PictureIntake.h"

namespace tilora {

PuzzleGame::PuzzleGame(Store& artStore, RandomInt random, QObject* parent)
    : QObject(parent), m_board(artStore, std::move(random)) {}

// Pictures are decoded before the board changes: one that cannot be read
// leaves the current puzzle as it was.
// Each picture is read as large as the board's device scale needs.
void PuzzleGame::NewPuzzleFromFile(const QString& fileName) {
    NewPuzzle(ReadPuzzlePicture(fileName, m_board.Scale()));
}

void PuzzleGame::NewPuzzleFromBytes(const QByteArray& bytes, const QString& extension) {
    NewPuzzle(ReadPuzzlePictureBytes(bytes, extension, m_board.Scale()));
}

void PuzzleGame::NewPuzzleFromJpeg(const QByteArray& jpeg) { NewPuzzle(ReadPuzzleJpeg(jpeg, m_board.Scale())); }

void PuzzleGame::NewPuzzle(const QImage& picture) { Cut(picture, m_applied); }

void PuzzleGame::ApplySettings(const CutSettings& settings) {
    // A copy: the cut replaces the picture the board holds.
    if (HasPuzzle()) Cut(QImage(m_board.SourcePicture()), settings);
    m_applied = settings;
}

// The board prepares everything that can fail before it changes anything.
void PuzzleGame::Cut(const QImage& boardPicture, const CutSettings& settings) {
    m_board.BuildPuzzle(boardPicture, settings);
    emit puzzleChanged(m_board.BoardPicture());
}

}  // namespace tilora
