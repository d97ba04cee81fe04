// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include "site/generator/SitePictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace tilora::site {

namespace {

// Paints twelve fixed 840x620 scenes with QPainter and offers them as a table of file name, title
// and drawing function. Render prepares a white image and passes a painter on it to the entry's
// function. Each scene starts with the sky and works from back to front, so the order of the calls
// decides what covers what. Pen and brush are shared state: most helpers change them and none puts
// them back, so a scene sets its own after calling one. Coordinates are pixels, with y growing
// downwards.
constexpr double kPi = 3.14159265358979323846;
const QColor kSkyTop(110, 180, 245), kSkyBottom(200, 232, 255);
const QColor kGrass(110, 190, 70), kGrassDark(80, 160, 50);
const QColor kSun(255, 210, 40);
const QColor kOutline(60, 60, 60);

// Spread points over the picture without a visible pattern (snowflakes, stars).
QPointF Scattered(int i, int height) {
    // The result depends on i alone for a given height, so each run draws the same picture. With
    // height 480, i = 1 gives (210, 150), i = 2 gives (494, 406), and i = 3 wraps round to (12,
    // 288). i must not be negative, or the remainders could fall outside the picture, and height
    // must not be zero.
    return QPointF((i * 173 + i * i * 37) % kPictureWidth, (i * 97 + i * i * 53) % height);
}

// Fills the whole picture, so it has to come before everything else in a scene. fillRect takes its
// own brush and leaves the painter's pen and brush alone.
void Sky(QPainter& p, const QColor& top = kSkyTop, const QColor& bottom = kSkyBottom) {
    QLinearGradient sky(0, 0, 0, kPictureHeight);
    sky.setColorAt(0, top);
    sky.setColorAt(1, bottom);
    p.fillRect(0, 0, kPictureWidth, kPictureHeight, sky);
}

// top is the height at which the hill meets the right edge; it starts 30 lower on the left, and
// the two control points pull it up and then down in between. For 480 it runs from y = 510 to y =
// 480. The path is left open, as filling joins the last corner to the start.
void Meadow(QPainter& p, int top) {
    QPainterPath hill;
    hill.moveTo(0, top + 30);
    hill.cubicTo(250, top - 40, 560, top + 60, kPictureWidth, top);
    hill.lineTo(kPictureWidth, kPictureHeight);
    hill.lineTo(0, kPictureHeight);
    p.setPen(Qt::NoPen);
    p.setBrush(kGrass);
    p.drawPath(hill);
}

// Twelve rays at steps of 30 degrees go once round. They run from 1.25 to 1.6 times the radius,
// leaving a gap round the disc: a radius of 110 gives rays from 137.5 to 176. Their thickness is
// fixed and does not follow the radius.
void Sun(QPainter& p, QPointF centre, double radius) {
    p.setPen(QPen(kSun, 8, Qt::SolidLine, Qt::RoundCap));
    for (int ray = 0; ray < 12; ++ray) {
        const double a = ray * kPi / 6;
        p.drawLine(centre + QPointF(std::cos(a), std::sin(a)) * radius * 1.25,
                   centre + QPointF(std::cos(a), std::sin(a)) * radius * 1.6);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(kSun);
    p.drawEllipse(centre, radius, radius);
}

// at is the centre of the left puff, not of the cloud. The cloud reaches from size left of it to
// 2.6 times size right of it, so at x = 90 with size 50 it covers x from 40 to 220.
void Cloud(QPainter& p, QPointF at, double size) {
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(at, size, size * 0.7);
    p.drawEllipse(at + QPointF(size * 0.9, -size * 0.3), size * 0.9, size * 0.8);
    p.drawEllipse(at + QPointF(size * 1.8, 0), size * 0.8, size * 0.6);
}

// All parts scale with size, measured from the centre, so a face fits a disc of about that radius.
// It leaves an outline pen and no brush behind.
void Face(QPainter& p, QPointF centre, double size) {
    p.setPen(Qt::NoPen);
    p.setBrush(kOutline);
    p.drawEllipse(centre + QPointF(-size * 0.35, -size * 0.15), size * 0.1, size * 0.12);
    p.drawEllipse(centre + QPointF(size * 0.35, -size * 0.15), size * 0.1, size * 0.12);
    p.setPen(QPen(kOutline, size * 0.07, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree, counter-clockwise from three o'clock. Going
    // 140 degrees on from 200 passes the lowest point at 270, which makes the mouth smile.
    p.drawArc(QRectF(centre.x() - size * 0.35, centre.y() - size * 0.1, size * 0.7, size * 0.45), 200 * 16, 140 * 16);
}

// at is the middle of the blossom, and the stem hangs three sizes below it. The stem comes first
// so that the petals hide its top. Petals reach inwards to 0.2 of size, and the centre disc of
// 0.55, drawn last, covers their inner ends.
void Flower(QPainter& p, QPointF at, double size, const QColor& petals) {
    p.setPen(QPen(kGrassDark, size * 0.15));
    p.drawLine(at, at + QPointF(0, size * 3));
    p.setPen(Qt::NoPen);
    p.setBrush(petals);
    for (int i = 0; i < 6; ++i) {
        const double a = i * kPi / 3;
        p.drawEllipse(at + QPointF(std::cos(a), std::sin(a)) * size * 0.8, size * 0.6, size * 0.6);
    }
    p.setBrush(kSun);
    p.drawEllipse(at, size * 0.55, size * 0.55);
}

// Face repeats the sun's centre and radius, so the two calls must change together. The lowest ray
// ends at 250 + 1.6 * 110 = 426, above the meadow, whose curve cannot rise past 480 - 40 = 440.
void DrawSun(QPainter& p) {
    Sky(p);
    Sun(p, {420, 250}, 110);
    Face(p, {420, 250}, 110);
    Cloud(p, {90, 110}, 50);
    Cloud(p, {640, 90}, 40);
    Meadow(p, 480);
}

void DrawHouse(QPainter& p) {
    Sky(p);
    Sun(p, {730, 100}, 50);
    Meadow(p, 460);
    p.setPen(QPen(kOutline, 4));
    p.setBrush(QColor(250, 225, 160));
    p.drawRect(250, 280, 340, 230);
    p.setBrush(QColor(210, 60, 50));
    // Drawn after the wall, overlapping its top by 10 and jutting out 30 on both sides, so no sky
    // shows between them.
    p.drawPolygon(QPolygonF({QPointF(220, 290), QPointF(420, 130), QPointF(620, 290)}));
    p.setBrush(QColor(150, 90, 40));
    // The door ends at 390 + 120 = 510, level with the wall's lower edge at 280 + 230.
    p.drawRect(380, 390, 80, 120);
    p.setBrush(QColor(150, 210, 255));
    p.drawRect(285, 320, 70, 60);
    p.drawRect(485, 320, 70, 60);
    // The conversion is required: a braced QPointF does not accept an int variable, as that would
    // be a narrowing conversion.
    for (int x : {90, 150, 700, 760}) Flower(p, {double(x), 500}, 14, QColor(240, 90, 160));
}

void DrawFish(QPainter& p) {
    Sky(p, QColor(20, 110, 190), QColor(90, 200, 230));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(230, 200, 130));
    p.drawRect(0, 560, kPictureWidth, 60);
    p.setBrush(QColor(255, 140, 30));
    p.drawEllipse(QPointF(420, 300), 200, 120);
    // The tail's tip at x = 600 lies inside the body, which ends at 620, so the two join without a
    // gap.
    p.drawPolygon(QPolygonF({QPointF(600, 300), QPointF(740, 190), QPointF(740, 410)}));
    p.setBrush(QColor(255, 190, 60));
    p.drawPolygon(QPolygonF({QPointF(360, 190), QPointF(420, 120), QPointF(480, 195)}));
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(310, 270), 32, 32);
    p.setBrush(kOutline);
    p.drawEllipse(QPointF(300, 270), 15, 15);
    p.setPen(QPen(Qt::white, 4));
    p.setBrush(Qt::NoBrush);
    // Bubbles drift up and to the left as they grow: the first is at (200, 200) with radius 10,
    // the last at (128, 40) with radius 22.
    for (int i = 0; i < 5; ++i) p.drawEllipse(QPointF(200 - i * 18, 200 - i * 40), 10 + i * 3, 10 + i * 3);
    p.setPen(QPen(QColor(40, 160, 80), 12, Qt::SolidLine, Qt::RoundCap));
    for (int x : {90, 130, 730, 780}) p.drawLine(x, 600, x + 20, 440);
}

void DrawBalloons(QPainter& p) {
    Sky(p);
    Cloud(p, {560, 460}, 60);
    const QColor colours[] = {QColor(230, 60, 60), QColor(60, 120, 230), QColor(250, 200, 40), QColor(60, 190, 90),
                              QColor(200, 90, 220)};
    // These are the balloons' centres. The loop reads this array and colours with the same index,
    // so both need as many entries as it has rounds.
    const QPointF tops[] = {{250, 200}, {380, 150}, {500, 210}, {320, 310}, {450, 320}};
    for (int i = 0; i < 5; ++i) {
        p.setPen(QPen(kOutline, 2));
        // The string starts 70 below the centre, just inside the balloon's half-height of 72, and
        // is drawn first so that the balloon hides its end. Later balloons also cover the strings
        // of earlier ones.
        p.drawLine(tops[i] + QPointF(0, 70), QPointF(400, 560));
        p.setPen(Qt::NoPen);
        p.setBrush(colours[i]);
        p.drawEllipse(tops[i], 60, 72);
        p.setBrush(QColor(255, 255, 255, 110));
        p.drawEllipse(tops[i] + QPointF(-22, -28), 12, 18);
    }
}

void DrawFlower(QPainter& p) {
    Sky(p, QColor(255, 240, 200), QColor(255, 250, 230));
    Meadow(p, 520);
    p.setPen(QPen(kGrassDark, 18));
    // The stem starts at y = 300, behind the blossom drawn further down. Flower adds a thinner
    // stem on the same line, down to 260 + 3 * 95 = 545, which vanishes in this one.
    p.drawLine(420, 300, 420, 600);
    p.setPen(Qt::NoPen);
    p.setBrush(kGrassDark);
    p.drawEllipse(QPointF(360, 470), 60, 25);
    p.drawEllipse(QPointF(480, 430), 60, 25);
    Flower(p, {420, 260}, 95, QColor(240, 80, 150));
    // The eyes reach 0.45 * 60 = 27 from the middle, well within the centre disc's radius of 0.55
    // * 95, about 52.
    Face(p, {420, 260}, 60);
    Flower(p, {150, 430}, 30, QColor(120, 140, 250));
    Flower(p, {700, 420}, 34, QColor(250, 160, 40));
}

void DrawCar(QPainter& p) {
    Sky(p);
    Cloud(p, {120, 100}, 45);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 120, 120));
    p.drawRect(0, 470, kPictureWidth, 150);
    p.setBrush(Qt::white);
    // Dashes of 80 with gaps of 60; the last starts at 720 and ends at 800, inside the picture.
    for (int x = 20; x < kPictureWidth; x += 140) p.drawRect(x, 535, 80, 12);
    p.setPen(QPen(kOutline, 4));
    p.setBrush(QColor(40, 150, 220));
    p.drawRoundedRect(170, 330, 500, 130, 40, 40);
    // The cabin reaches 20 below the top of the body, so the two shapes join in spite of the
    // rounded corners.
    p.drawRoundedRect(290, 230, 270, 120, 50, 50);
    p.setBrush(QColor(200, 235, 255));
    p.drawRoundedRect(315, 250, 100, 80, 20, 20);
    p.drawRoundedRect(435, 250, 100, 80, 20, 20);
    p.setBrush(kOutline);
    // Wheels follow the body to cover its lower edge, and their hubs follow them.
    p.drawEllipse(QPointF(290, 465), 55, 55);
    p.drawEllipse(QPointF(560, 465), 55, 55);
    p.setBrush(QColor(200, 200, 200));
    p.drawEllipse(QPointF(290, 465), 22, 22);
    p.drawEllipse(QPointF(560, 465), 22, 22);
    p.setBrush(kSun);
    p.drawEllipse(QPointF(660, 370), 14, 14);
}

void DrawRainbow(QPainter& p) {
    Sky(p);
    const QColor bands[] = {QColor(230, 50, 50),  QColor(250, 150, 40), QColor(250, 230, 60), QColor(80, 190, 80),
                            QColor(60, 130, 230), QColor(120, 80, 200)};
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 6; ++i) {
        // The radius shrinks by exactly the pen's width, so the bands touch without gap or
        // overlap: the first covers 326 to 354 from the centre, the second 298 to 326. Changing
        // one 28 means changing the other.
        const double r = 340 - i * 28;
        p.setPen(QPen(bands[i], 28, Qt::SolidLine, Qt::FlatCap));
        p.drawArc(QRectF(420 - r, 540 - r, 2 * r, 2 * r), 0, 180 * 16);
    }
    // The clouds lie over the feet of the bands, so they must come after the loop.
    Cloud(p, {40, 520}, 70);
    Cloud(p, {640, 520}, 70);
    Meadow(p, 560);
}

void DrawTree(QPainter& p) {
    Sky(p);
    Sun(p, {110, 100}, 50);
    Meadow(p, 470);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(130, 80, 40));
    p.drawRect(385, 300, 70, 220);
    p.setBrush(QColor(60, 160, 60));
    // Four ellipses of one colour without an outline merge into a single crown, which hides the
    // top of the trunk.
    for (const QPointF& c : {QPointF(420, 220), QPointF(320, 270), QPointF(520, 270), QPointF(420, 310)})
        p.drawEllipse(c, 130, 100);
    p.setBrush(QColor(220, 40, 40));
    for (const QPointF& c : {QPointF(340, 230), QPointF(460, 190), QPointF(540, 290), QPointF(400, 320),
                             QPointF(300, 300), QPointF(490, 350)})
        p.drawEllipse(c, 18, 18);
    // Uses the red brush still set from the loop; this one lies on the meadow below the crown.
    p.drawEllipse(QPointF(600, 540), 18, 18);
}

void DrawBoat(QPainter& p) {
    Sky(p);
    Sun(p, {700, 110}, 55);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 120, 200));
    p.drawRect(0, 400, kPictureWidth, 220);
    p.setPen(QPen(kOutline, 4));
    p.setBrush(QColor(200, 60, 50));
    // The deck lies at y = 400, exactly where the water begins, so the hull stands in the water.
    p.drawPolygon(QPolygonF({QPointF(220, 400), QPointF(620, 400), QPointF(560, 480), QPointF(280, 480)}));
    p.drawLine(420, 400, 420, 130);
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygonF({QPointF(430, 140), QPointF(430, 380), QPointF(600, 380)}));
    p.setBrush(kSun);
    p.drawPolygon(QPolygonF({QPointF(410, 170), QPointF(410, 380), QPointF(280, 380)}));
    p.setPen(QPen(QColor(200, 235, 255), 5, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Each arc is the upper half of its ellipse. The last starts at x = 750 and ends at 810.
    for (int x = 30; x < kPictureWidth; x += 120) p.drawArc(QRectF(x, 520, 60, 30), 0, 180 * 16);
}

void DrawButterfly(QPainter& p) {
    Sky(p, QColor(180, 230, 160), QColor(230, 250, 210));
    for (int x : {80, 160, 680, 760}) Flower(p, {double(x), 470}, 22, QColor(250, 120, 170));
    p.setPen(QPen(kOutline, 4));
    p.setBrush(QColor(250, 140, 40));
    // The butterfly is mirrored about x = 420: wings at 300 and 540, spots at 280 and 560, feelers
    // ending at 370 and 470. A shape moved on one side needs the same move on the other.
    p.drawEllipse(QPointF(300, 230), 120, 100);
    p.drawEllipse(QPointF(540, 230), 120, 100);
    p.setBrush(QColor(250, 200, 60));
    p.drawEllipse(QPointF(320, 380), 90, 75);
    p.drawEllipse(QPointF(520, 380), 90, 75);
    p.setBrush(QColor(120, 60, 200));
    for (const QPointF& c : {QPointF(280, 220), QPointF(560, 220), QPointF(320, 385), QPointF(520, 385)})
        p.drawEllipse(c, 30, 30);
    p.setBrush(kOutline);
    p.drawRoundedRect(400, 170, 40, 300, 20, 20);
    p.drawLine(410, 175, 370, 100);
    p.drawLine(430, 175, 470, 100);
}

void DrawSnowman(QPainter& p) {
    Sky(p, QColor(60, 90, 170), QColor(170, 200, 240));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRect(0, 500, kPictureWidth, 120);
    // The flakes keep to the upper 480 rows, above the snow at 500, and come before the snowman so
    // that none lies on it.
    for (int i = 0; i < 40; ++i) p.drawEllipse(Scattered(i, 480), 6, 6);
    // The balls are white like the snow, so this pale outline is what sets them apart. They go
    // from bottom to top, each overlapping the one below.
    p.setPen(QPen(QColor(180, 200, 230), 3));
    p.drawEllipse(QPointF(420, 450), 120, 110);
    p.drawEllipse(QPointF(420, 290), 90, 80);
    p.drawEllipse(QPointF(420, 160), 65, 60);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 130, 30));
    p.drawPolygon(QPolygonF({QPointF(420, 160), QPointF(420, 180), QPointF(490, 175)}));
    p.setBrush(kOutline);
    p.drawEllipse(QPointF(395, 140), 8, 8);
    p.drawEllipse(QPointF(445, 140), 8, 8);
    for (int y : {260, 300, 340}) p.drawEllipse(QPointF(420, y), 9, 9);
    p.setBrush(QColor(220, 40, 40));
    p.drawRect(370, 60, 100, 40);
    p.drawRect(350, 95, 140, 14);
}

void DrawRocket(QPainter& p) {
    Sky(p, QColor(20, 20, 70), QColor(60, 50, 130));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 250, 200));
    for (int i = 0; i < 50; ++i) p.drawEllipse(Scattered(i, kPictureHeight), 3, 3);
    p.setBrush(QColor(200, 200, 210));
    p.drawEllipse(QPointF(700, 120), 70, 70);
    p.setPen(QPen(kOutline, 4));
    p.setBrush(QColor(250, 140, 30));
    // The flame and both fins come before the body, which then covers their inner edges.
    p.drawPolygon(QPolygonF({QPointF(370, 470), QPointF(420, 590), QPointF(470, 470)}));
    p.setBrush(QColor(230, 60, 60));
    p.drawPolygon(QPolygonF({QPointF(350, 380), QPointF(290, 490), QPointF(370, 460)}));
    p.drawPolygon(QPolygonF({QPointF(490, 380), QPointF(550, 490), QPointF(470, 460)}));
    p.setBrush(QColor(240, 240, 245));
    QPainterPath body;
    // Both sides bend by the same amounts about x = 420, and the last curve returns to the
    // starting point at the nose, closing the shape.
    body.moveTo(420, 80);
    body.cubicTo(520, 180, 500, 400, 480, 470);
    body.lineTo(360, 470);
    body.cubicTo(340, 400, 320, 180, 420, 80);
    p.drawPath(body);
    p.setBrush(QColor(90, 170, 240));
    p.drawEllipse(QPointF(420, 250), 40, 40);
}

}  // namespace

const std::vector<SitePicture>& SitePictures() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The gallery page lists pictures in this order, and each fileName must be unique,
    // since pictures and thumbnails are saved under it.
    static const std::vector<SitePicture> pictures = {
        {"slonce", QStringLiteral("Słońce"), DrawSun},         {"domek", QStringLiteral("Domek"), DrawHouse},
        {"rybka", QStringLiteral("Rybka"), DrawFish},          {"baloniki", QStringLiteral("Baloniki"), DrawBalloons},
        {"kwiatek", QStringLiteral("Kwiatek"), DrawFlower},    {"autko", QStringLiteral("Autko"), DrawCar},
        {"tecza", QStringLiteral("Tęcza"), DrawRainbow},       {"drzewko", QStringLiteral("Drzewko"), DrawTree},
        {"statek", QStringLiteral("Statek"), DrawBoat},        {"motylek", QStringLiteral("Motylek"), DrawButterfly},
        {"balwanek", QStringLiteral("Bałwanek"), DrawSnowman}, {"rakieta", QStringLiteral("Rakieta"), DrawRocket},
    };
    return pictures;
}

QImage Render(const SitePicture& picture) {
    QImage image(kPictureWidth, kPictureHeight, QImage::Format_RGB32);
    // A new QImage has undefined pixels, so it is filled before a scene paints on it.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // draw must hold a function: calling an empty std::function throws std::bad_function_call.
    picture.draw(painter);
    return image;
}

}  // namespace tilora::site
