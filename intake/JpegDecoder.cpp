// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include "intake/JpegDecoder.h"

#include <csetjmp>
#include <cstdio>
#include <vector>

#include <jpeglib.h>
#include <jerror.h>

#include "intake/IntakeLimits.h"
#include "common/TiloraError.h"

namespace tilora {
namespace {

// libjpeg reports a fatal error by calling error_exit, which must not
// return; we jump back to the guarded step and raise a C++ error from there,
// so no C++ exception ever crosses libjpeg's C frames.
struct JpegErrorManager {
    jpeg_error_mgr pub;
    std::jmp_buf jump;
};

[[noreturn]] void JumpOnError(j_common_ptr info) {
    std::longjmp(reinterpret_cast<JpegErrorManager*>(info->err)->jump, 1);
}

// Warnings are dropped, except running out of data: libjpeg would pad a
// truncated file with grey, so the child would get a half-grey puzzle.
void OnMessage(j_common_ptr info, int level) {
    if (level < 0 && info->err->msg_code == JWRN_JPEG_EOF) JumpOnError(info);
}

void Silent(j_common_ptr) {}

// Everything a decode owns. The steps that run under libjpeg's error jump
// keep their state here, never in their own frames, so a jump skips no
// destructor; this object's destructor releases libjpeg's memory on every path.
struct JpegDecoding {
    jpeg_decompress_struct info{};
    JpegErrorManager errors{};
    QImage image;
    std::vector<JSAMPLE> cmykRow;
    bool created = false;

    JpegDecoding() {
        info.err = jpeg_std_error(&errors.pub);
        errors.pub.error_exit = JumpOnError;
        errors.pub.emit_message = OnMessage;
        errors.pub.output_message = Silent;
    }
    ~JpegDecoding() {
        if (created) jpeg_destroy_decompress(&info);
    }
    JpegDecoding(const JpegDecoding&) = delete;
    JpegDecoding& operator=(const JpegDecoding&) = delete;
};

bool IsCmyk(const jpeg_decompress_struct& info) {
    return info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
}

// Adobe applications store CMYK inverted (0 = full ink) and mark the file
// with their APP14 marker; other writers store plain ink amounts.
void CmykRowToBgr(const JSAMPLE* cmyk, uchar* bgr, int width, bool inverted) {
    for (int x = 0; x < width; ++x, cmyk += 4, bgr += 3) {
        const int c = inverted ? cmyk[0] : 255 - cmyk[0];
        const int m = inverted ? cmyk[1] : 255 - cmyk[1];
        const int y = inverted ? cmyk[2] : 255 - cmyk[2];
        const int k = inverted ? cmyk[3] : 255 - cmyk[3];
        bgr[0] = static_cast<uchar>((y * k + 127) / 255);
        bgr[1] = static_cast<uchar>((m * k + 127) / 255);
        bgr[2] = static_cast<uchar>((c * k + 127) / 255);
    }
}

// The largest reduction that keeps both sides at least minimumSide long.
void ChooseScale(jpeg_decompress_struct& info, int minimumSide) {
    constexpr unsigned kLargestReduction = 8;
    if (minimumSide <= 0) return;
    for (unsigned reduction = kLargestReduction; reduction > 1; reduction /= 2) {
        if ((info.image_width + reduction - 1) / reduction >= unsigned(minimumSide) &&
            (info.image_height + reduction - 1) / reduction >= unsigned(minimumSide)) {
            info.scale_num = 1;
            info.scale_denom = reduction;
            return;
        }
    }
}

void DecodePixels(JpegDecoding& d, int minimumSide) {
    const bool cmyk = IsCmyk(d.info);
    d.info.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_BGR;
    ChooseScale(d.info, minimumSide);
    jpeg_start_decompress(&d.info);
    const int width = static_cast<int>(d.info.output_width);
    const int height = static_cast<int>(d.info.output_height);
    d.image = QImage(width, height, QImage::Format_BGR888);
    if (d.image.isNull()) ERREXIT(&d.info, JERR_OUT_OF_MEMORY);
    if (cmyk) d.cmykRow.resize(static_cast<size_t>(width) * 4);
    while (d.info.output_scanline < d.info.output_height) {
        uchar* row = d.image.scanLine(static_cast<int>(d.info.output_scanline));
        JSAMPROW target = cmyk ? d.cmykRow.data() : row;
        jpeg_read_scanlines(&d.info, &target, 1);
        if (cmyk) CmykRowToBgr(d.cmykRow.data(), row, width, d.info.saw_Adobe_marker);
    }
    jpeg_finish_decompress(&d.info);
}

[[noreturn]] void ThrowJpegError(const JpegDecoding& d) {
    throw TiloraError(QStringLiteral("JPEG error #%1").arg(d.errors.pub.msg_code));
}

void ReadHeader(JpegDecoding& d, const QByteArray& bytes) {
    jpeg_create_decompress(&d.info);
    d.created = true;
    jpeg_mem_src(&d.info, reinterpret_cast<const unsigned char*>(bytes.constData()),
                 static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&d.info, TRUE);
}

}  // namespace

QImage DecodeJpeg(const QByteArray& bytes, int minimumSide, QSize* fileSize) {
    JpegDecoding d;
    if (setjmp(d.errors.jump)) ThrowJpegError(d);
    ReadHeader(d, bytes);
    RefuseOversizedPicture(d.info.image_width, d.info.image_height);
    if (fileSize) *fileSize = QSize(int(d.info.image_width), int(d.info.image_height));
    if (setjmp(d.errors.jump)) ThrowJpegError(d);
    DecodePixels(d, minimumSide);
    return std::move(d.image);
}

namespace {

bool LooksLikeJpeg(const QByteArray& bytes) { return bytes.startsWith("\xFF\xD8\xFF"); }

}  // namespace

const PictureReader kJpegReader{LooksLikeJpeg, DecodeJpeg};

}  // namespace tilora
