// Renders the application icon into the raw RGBA pixels that the window carries as its icon, at
// build time, so that they always match the drawing.
//
// render_icon ICON.svg SIZE OUTPUT.rgba

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char *argv[])
{
    const int size = argc == 4 ? QByteArray(argv[2]).toInt() : 0;
    if (size <= 0) {
        std::fputs("usage: render_icon ICON.svg SIZE OUTPUT.rgba\n", stderr);
        return 2;
    }
    QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
    if (!svg.isValid()) {
        std::fprintf(stderr, "render_icon: cannot read %s\n", argv[1]);
        return 1;
    }
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    svg.render(&painter);
    painter.end();
    image.convertTo(QImage::Format_RGBA8888);

    QFile output(QString::fromLocal8Bit(argv[3]));
    const qsizetype bytes = qsizetype(size) * size * 4;
    if (!output.open(QIODevice::WriteOnly) ||
        output.write(reinterpret_cast<const char *>(image.constBits()), bytes) != bytes) {
        std::fprintf(stderr, "render_icon: cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
