#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QtEndian>

// Picture files for the photo album tests.

inline QByteArray Sample_Image(const QColor& color, const char* format, QSize size = QSize(40, 30))
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return buffer.data();
}

// A JPEG of one colour; with a date, its Exif block (little-endian) holds that
// text as the date taken (tag 36867) in the Exif sub-directory.
inline QByteArray Sample_Jpeg(const QColor& color, const QByteArray& date_taken = {})
{
    const QByteArray jpeg = Sample_Image(color, "JPG");
    if (date_taken.isNull())
        return jpeg;
    auto u16 = [](quint16 v) {
        QByteArray b(2, '\0');
        qToLittleEndian(v, b.data());
        return b;
    };
    auto u32 = [](quint32 v) {
        QByteArray b(4, '\0');
        qToLittleEndian(v, b.data());
        return b;
    };
    const QByteArray text = date_taken + '\0';
    const QByteArray tiff = QByteArray("II") + u16(42) + u32(8)                    // header
                            + u16(1) + u16(34665) + u16(4) + u32(1) + u32(26) + u32(0)  // IFD0 at 8
                            + u16(1) + u16(36867) + u16(2) + u32(text.size()) + u32(44) + u32(0)  // Exif at 26
                            + text;                                                          // data at 44
    QByteArray app1("\xFF\xE1", 2);
    QByteArray length(2, '\0');
    qToBigEndian(static_cast<quint16>(2 + 6 + tiff.size()), length.data());
    app1 += length + QByteArray("Exif\0\0", 6) + tiff;
    return jpeg.left(2) + app1 + jpeg.mid(2);
}
