// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include "intake/JpegDecoder.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <exception>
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

// A file is handed to libjpeg in pieces of this many bytes.
constexpr size_t kPieceBytes = 64 * 1024;

// Everything a decode owns. The steps that run under libjpeg's error jump
// keep their state here, never in their own frames, so a jump skips no
// destructor; this object's destructor releases libjpeg's memory on every path.
struct JpegDecoding {
    jpeg_decompress_struct info{};
    JpegErrorManager errors{};
    QImage image;
    std::vector<JSAMPLE> cmykRow;
    bool created = false;
    // A file read in pieces: the caller's reader, the piece libjpeg is
    // reading, and the reader's failure, passed on once libjpeg is left.
    jpeg_source_mgr pieces{};
    const JpegFileReader* readFile = nullptr;
    std::vector<JOCTET> piece;
    bool atStart = true;
    std::exception_ptr readFailure;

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

JpegDecoding& DecodingOf(j_decompress_ptr info) { return *static_cast<JpegDecoding*>(info->client_data); }

// The next piece of the file, as libjpeg's own file source gives it: an
// empty file is JERR_INPUT_EMPTY, and a file that ends early gets the warning
// JWRN_JPEG_EOF (which stops the decode) and a made-up end marker.
boolean ReadNextPiece(j_decompress_ptr info) {
    JpegDecoding& d = DecodingOf(info);
    qint64 read = 0;
    bool failed = false;
    try {
        read = (*d.readFile)(reinterpret_cast<char*>(d.piece.data()), qint64(d.piece.size()));
    } catch (...) {
        d.readFailure = std::current_exception();
        failed = true;
    }
    if (failed) ERREXIT(info, JERR_FILE_READ);  // outside the handler: the jump leaves no exception half-handled
    if (read <= 0) {
        if (d.atStart) ERREXIT(info, JERR_INPUT_EMPTY);
        WARNMS(info, JWRN_JPEG_EOF);
        d.piece[0] = 0xFF;
        d.piece[1] = JPEG_EOI;
        read = 2;
    }
    d.atStart = false;
    info->src->next_input_byte = d.piece.data();
    info->src->bytes_in_buffer = size_t(read);
    return TRUE;
}

void SkipBytes(j_decompress_ptr info, long count) {
    if (count <= 0) return;
    while (size_t(count) > info->src->bytes_in_buffer) {
        count -= long(info->src->bytes_in_buffer);
        ReadNextPiece(info);
    }
    info->src->next_input_byte += count;
    info->src->bytes_in_buffer -= size_t(count);
}

void NoSourceWork(j_decompress_ptr) {}

void UseBytes(JpegDecoding& d, const QByteArray& bytes) {
    jpeg_mem_src(&d.info, reinterpret_cast<const unsigned char*>(bytes.constData()),
                 static_cast<unsigned long>(bytes.size()));
}

void UsePieces(JpegDecoding& d, const JpegFileReader& readFile) {
    d.readFile = &readFile;
    d.piece.resize(kPieceBytes);
    d.info.client_data = &d;
    d.pieces.init_source = NoSourceWork;
    d.pieces.fill_input_buffer = ReadNextPiece;
    d.pieces.skip_input_data = SkipBytes;
    d.pieces.resync_to_restart = jpeg_resync_to_restart;
    d.pieces.term_source = NoSourceWork;
    d.info.src = &d.pieces;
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

// The reader's own failure when reading the file failed, else libjpeg's.
[[noreturn]] void ThrowJpegError(const JpegDecoding& d) {
    if (d.readFailure) std::rethrow_exception(d.readFailure);
    throw TiloraError(QStringLiteral("JPEG error #%1").arg(d.errors.pub.msg_code));
}

template <typename UseSource>
void ReadHeader(JpegDecoding& d, const UseSource& useSource) {
    jpeg_create_decompress(&d.info);
    d.created = true;
    useSource(d);
    jpeg_read_header(&d.info, TRUE);
}

// The decode, with `useSource` giving libjpeg its bytes.
template <typename UseSource>
QImage Decode(const UseSource& useSource, int minimumSide, QSize* fileSize) {
    JpegDecoding d;
    if (setjmp(d.errors.jump)) ThrowJpegError(d);
    ReadHeader(d, useSource);
    RefuseOversizedPicture(d.info.image_width, d.info.image_height);
    if (fileSize) *fileSize = QSize(int(d.info.image_width), int(d.info.image_height));
    if (setjmp(d.errors.jump)) ThrowJpegError(d);
    DecodePixels(d, minimumSide);
    return std::move(d.image);
}

// Only as many pixels as the board picture needs in either orientation.
constexpr int kBoardSide = std::max(kBoardPictureWidth, kBoardPictureHeight);

}  // namespace

QImage DecodeJpeg(const QByteArray& bytes, int minimumSide, QSize* fileSize) {
    return Decode([&](JpegDecoding& d) { UseBytes(d, bytes); }, minimumSide, fileSize);
}

QImage DecodeJpegFile(const JpegFileReader& readFile, int minimumSide, QSize* fileSize) {
    return Decode([&](JpegDecoding& d) { UsePieces(d, readFile); }, minimumSide, fileSize);
}

QImage ReadJpegFileForBoard(const JpegFileReader& readFile, QSize* ownSize) {
    return DecodeJpegFile(readFile, kBoardSide, ownSize);
}

namespace {

bool LooksLikeJpeg(const QByteArray& bytes) { return bytes.startsWith("\xFF\xD8\xFF"); }

QImage ReadJpegForBoard(const QByteArray& bytes, QSize* ownSize) { return DecodeJpeg(bytes, kBoardSide, ownSize); }

}  // namespace

const PictureReader kJpegReader{LooksLikeJpeg, ReadJpegForBoard};

}  // namespace tilora
