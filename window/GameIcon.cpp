// The window's icon, from pixels rendered at build time.
#include "GameIcon.h"

#include <QPixmap>
#include <QResource>

QIcon gameIcon()
{
    QIcon icon;
    for (const int size : {32, 64}) {
        const QByteArray pixels =
            QResource(QStringLiteral(":/assets/icon-%1.rgba").arg(size)).uncompressedData();
        icon.addPixmap(
            QPixmap::fromImage(QImage(reinterpret_cast<const uchar *>(pixels.constData()), size,
                                      size, QImage::Format_RGBA8888)));
    }
    return icon;
}
