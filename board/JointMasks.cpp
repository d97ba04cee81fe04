#include "board/JointMasks.h"

#include "art/ItemImages.h"


namespace tilora {

JointMask MakeJointMask(const QImage& png) {
    const QImage argb = png.convertToFormat(QImage::Format_ARGB32);
    JointMask mask{argb.size(), {}};
    for (int y = 0; y < argb.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            const QRgb p = row[x];
            if (qAlpha(p) == 0) continue;
            mask.pixels.push_back({x, y, uchar(qAlpha(p)), uchar(qBlue(p)), uchar(qGreen(p)), uchar(qRed(p))});
        }
    }
    return mask;
}

void DrawJointMask(const JointMask& mask, QImage& bitmap, QPoint at) {
    const QRect bounds = bitmap.rect();
    uchar* bits = bitmap.bits();
    const qsizetype stride = bitmap.bytesPerLine();
    for (const auto& p : mask.pixels) {
        const int x = at.x() + p.x;
        const int y = at.y() + p.y;
        if (!bounds.contains(x, y)) continue;
        uchar* target = bits + y * stride + x * 3;  // blue, green, red
        const uchar colour[3] = {p.blue, p.green, p.red};
        for (int k = 0; k < 3; ++k)
            target[k] = p.alpha == 255 ? colour[k] : uchar((colour[k] * p.alpha + target[k] * (255 - p.alpha) + 255) >> 8);
    }
}

QString JointMaskName(char prefix, char kind, int variant, int side) {
    return QStringLiteral("%1%2%3%4.png").arg(QChar(prefix)).arg(QChar(kind)).arg(variant).arg(side);
}

const JointMask& JointMaskCache::Get(const QString& name) {
    auto found = m_masks.find(name);
    if (found == m_masks.end()) found = m_masks.insert(name, MakeJointMask(LoadPngItem(m_store, name)));
    return *found;
}

}  // namespace tilora
