/*
 * Shows a picture, optionally with its key colour removed and fitted to the widget, and reports
 * clicks and the pointer coming and going. The setters store their value and call RefreshShown,
 * which derives m_shown from m_picture; painting only draws that ready result.
 */
#include "common/widgets/SkinImage.h"

#include <QMouseEvent>
#include <QPainter>

namespace tilora {
namespace {

// The picture with its key colour (that of its bottom-left pixel) see-through.
QImage WithoutKeyColour(const QImage& picture) {
    QImage out = picture.convertToFormat(QImage::Format_ARGB32);
    // Alpha is forced to opaque on both sides of the comparison, so only red, green and blue
    // decide.
    const QRgb key = out.pixel(0, out.height() - 1) | 0xff000000u;
    for (int y = 0; y < out.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x)
            if ((row[x] | 0xff000000u) == key) row[x] = 0;
    }
    return out.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

}  // namespace

QRect PictureRect(QSize picture, QSize box, PictureFit fit) {
    switch (fit) {
        case PictureFit::Unscaled:
            return QRect(QPoint(0, 0), picture);
        case PictureFit::Stretch:
            return QRect(QPoint(0, 0), box);
        case PictureFit::Proportional: {
            const int w = picture.width(), h = picture.height();
            // A picture that already fits keeps its size, so this fit only shrinks. Ruling out
            // empty sizes also keeps the divisions below from a zero divisor.
            if (w <= 0 || h <= 0 || (w <= box.width() && h <= box.height())) return QRect(QPoint(0, 0), picture);
            const double aspect = double(w) / h;
            // Full width is tried first: 400x200 in a 100x100 box gives 100x50. For 200x400 the
            // height would be 200, so it becomes 100 and the width 50.
            int fw = box.width(), fh = int(box.width() / aspect);
            if (fh > box.height()) {
                fh = box.height();
                fw = int(box.height() * aspect);
            }
            return QRect(0, 0, fw, fh);
        }
    }
    return {};
}

SkinImage::SkinImage(QWidget* parent) : QWidget(parent) {}

void SkinImage::SetPicture(const QImage& picture) {
    m_picture = picture;
    // The picture is stored before this because the resize may already rebuild m_shown from it.
    if (m_autoSize && !picture.isNull()) resize(picture.size());
    RefreshShown();
}

void SkinImage::SetFit(PictureFit fit) {
    m_fit = fit;
    RefreshShown();
}

void SkinImage::SetTransparent(bool transparent) {
    m_transparent = transparent;
    RefreshShown();
}

void SkinImage::RefreshShown() {
    m_shown = QImage();
    if (!m_picture.isNull()) {
        // The key colour goes before scaling, since smooth scaling would blend it into its
        // neighbours and the blends would no longer match.
        const QImage source = m_transparent ? WithoutKeyColour(m_picture) : m_picture;
        const QRect place = PictureRect(source.size(), size(), m_fit);
        m_shown = place.size() == source.size()
                      ? source
                      : source.scaled(place.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    update();
}

void SkinImage::paintEvent(QPaintEvent*) {
    if (m_shown.isNull()) return;
    QPainter painter(this);
    painter.drawImage(0, 0, m_shown);
}

void SkinImage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // An unscaled picture does not depend on the widget's size.
    if (m_fit != PictureFit::Unscaled) RefreshShown();
}

void SkinImage::enterEvent(QEnterEvent* event) {
    QWidget::enterEvent(event);
    emit entered();
}

void SkinImage::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    emit left();
}

void SkinImage::mousePressEvent(QMouseEvent* event) { m_click.Press(*event); }

void SkinImage::mouseReleaseEvent(QMouseEvent* event) {
    if (m_click.Release(*event, rect())) emit clicked();
}

}  // namespace tilora
