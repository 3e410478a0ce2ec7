#pragma once
// A list of equally sized images reached by 1-based index or by key, as the tree view,
// the tab strip and the picture buttons take them. The images are drawn by our own code
// (StockImages.h); nothing here loads files.

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <vector>

namespace plat {

class ImageList {
public:
    ImageList(int aiWidth, int aiHeight) : miWidth(aiWidth), miHeight(aiHeight) {}

    int ImageWidth() const { return miWidth; }
    int ImageHeight() const { return miHeight; }
    int Count() const { return static_cast<int>(mImages.size()); }

    // Appends an image (scaled to the list's size when it differs); an empty key leaves it
    // reachable by index only. Throws KeyNotUniqueError for a key already in the list.
    // Returns the new image's index.
    int Add(const QString& asKey, const QImage& aImage);

    // 1-based; throws IndexOutOfBoundsError.
    const QImage& Image(int aiIndex) const;
    // Throws ElementNotFoundError for an unknown key.
    const QImage& Image(const QString& asKey) const;
    // 0 when no image has the key.
    int IndexOf(const QString& asKey) const;
    QString Key(int aiIndex) const;

    QPixmap Pixmap(int aiIndex) const { return QPixmap::fromImage(Image(aiIndex)); }
    QPixmap Pixmap(const QString& asKey) const { return QPixmap::fromImage(Image(asKey)); }
    // An empty icon for "" so a node or tab without image shows none.
    QIcon Icon(const QString& asKey) const;

private:
    struct Entry {
        QString sKey;
        QImage image;
    };
    int miWidth;
    int miHeight;
    std::vector<Entry> mImages;
};

} // namespace plat
