// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
// A freshly made main window for each test, and its controls found by their object names.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QBuffer>
#include <QCoreApplication>
#include <QEnterEvent>
#include <QImage>
#include <QTest>

#include <memory>

#include "app/MainWindow.h"
#include "app/PuzzleGame.h"
#include "app/SettingsPanel.h"
#include "art/BuiltInStores.h"
#include "board/BoardPanel.h"
#include "board/tests/CutSettingsPrinter.h"
#include "common/widgets/Fonts.h"
#include "common/widgets/SkinButton.h"
#include "common/widgets/SkinImage.h"
#include "store/Store.h"

namespace tilora {

// The child of parent with that object name; the test fails when there is none.
template <typename T = QWidget>
T* Find(const QObject& parent, const QString& name) {
    T* child = parent.findChild<T*>(name);
    EXPECT_NE(child, nullptr) << name.toStdString();
    return child;
}

// The mouse entering and leaving a control, as the window system reports it.
inline void Enter(QWidget* widget) {
    QEnterEvent event(QPointF(1, 1), QPointF(1, 1), widget->mapToGlobal(QPointF(1, 1)));
    QCoreApplication::sendEvent(widget, &event);
}
inline void Leave(QWidget* widget) {
    QEvent event(QEvent::Leave);
    QCoreApplication::sendEvent(widget, &event);
}

inline int CountColour(const QImage& image, const QColor& colour) {
    const QImage pixels = image.convertToFormat(QImage::Format_RGB32);
    int count = 0;
    for (int y = 0; y < pixels.height(); ++y)
        for (int x = 0; x < pixels.width(); ++x) count += pixels.pixel(x, y) == colour.rgb();
    return count;
}

// A plain board picture in one colour.
inline QImage BoardPicture(const QColor& colour) {
    QImage picture(840, 620, QImage::Format_BGR888);
    picture.fill(colour);
    return picture;
}

// A small picture in one colour, as a file of the given format holds it.
inline QByteArray EncodedPicture(const QColor& colour, const char* format) {
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, format);
    return bytes;
}

// What the settings panel's marks tick now, as the child sees them (level 0: none).
inline CutSettings TickedSettings(const QWidget& panel) {
    const QString levelMarks[] = {QStringLiteral("easyMark"), QStringLiteral("mediumMark"), QStringLiteral("hardMark")};
    CutSettings ticked{0, false};
    for (int level = 1; level <= 3; ++level)
        if (Find<QAbstractButton>(panel, levelMarks[level - 1])->isChecked()) ticked.level = level;
    ticked.rotate = Find<QAbstractButton>(panel, QStringLiteral("turnYesMark"))->isChecked();
    return ticked;
}

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override { MakeWindow(); }
    // The game and its window, shown, as the program's start makes them.
    void MakeWindow() {
        InstallFontSubstitutes();
        LoadMainWindowArt(artStore);
        game = std::make_unique<PuzzleGame>(artStore);
        window = std::make_unique<MainWindow>(*game, artStore);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    template <typename T = QWidget>
    T* Control(const QString& name) const {
        return Find<T>(*window, name);
    }
    BoardPanel* BoardWidget() const { return Control<BoardPanel>(QStringLiteral("board")); }
    SkinButton* Thumbnail() const { return Control<SkinButton>(QStringLiteral("thumbnail")); }
    Store& ArtStore() { return artStore; }
    PuzzleGame& Game() const { return *game; }
    // Replaces the bytes of the window's artwork item by bytes that are no picture.
    void DamageArtwork(const QString& item, const QByteArray& bytes) {
        StoreItem* stored = ArtStore().FindItem(item);
        ASSERT_NE(stored, nullptr) << item.toStdString();
        QBuffer damaged;
        damaged.setData(bytes);
        damaged.open(QIODevice::ReadOnly);
        stored->SetCompression(CompressionLevel::None);
        stored->LoadFromStream(&damaged);
    }
    int Pieces() const { return int(Game().Board().Pieces().size()); }

    // Opens the settings panel with the level button, ticks the settings and
    // confirms them, as the child does.
    void ConfirmSettings(const CutSettings& settings) {
        QTest::mouseClick(Control(QStringLiteral("levelButton")), Qt::LeftButton);
        const auto* panel = Control<SettingsPanel>(QStringLiteral("settingsPanel"));
        ASSERT_NE(panel, nullptr);
        const QString levelMarks[] = {QStringLiteral("easyMark"), QStringLiteral("mediumMark"),
                                      QStringLiteral("hardMark")};
        QTest::mouseClick(Find(*panel, levelMarks[settings.level - 1]), Qt::LeftButton);
        QTest::mouseClick(Find(*panel, settings.rotate ? QStringLiteral("turnYesMark") : QStringLiteral("turnNoMark")),
                          Qt::LeftButton);
        QTest::mouseClick(Find(*panel, QStringLiteral("confirmButton")), Qt::LeftButton);
    }

    // Made as the program's start makes them, each outliving the ones after it.
    Store artStore;
    std::unique_ptr<PuzzleGame> game;
    std::unique_ptr<MainWindow> window;
};

}  // namespace tilora
