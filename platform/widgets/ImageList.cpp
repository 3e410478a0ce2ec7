/*
 * Keeps keyed images, each scaled to the list's fixed size when added, and finds them by 1-based
 * index or by key. IndexOf's 0 means "no such key" throughout. Add uses it to refuse duplicates,
 * the key lookup turns it into ElementNotFoundError, and Key borrows Image(int) for its range
 * check.
 */
#include "platform/widgets/ImageList.h"

#include "platform/core/TreeNodes.h"

namespace plat {

int ImageList::Add(const QString& asKey, const QImage& aImage) {
    // An empty key skips the duplicate check, so any number of images may have no key.
    if (!asKey.isEmpty() && IndexOf(asKey) != 0) {
        throw KeyNotUniqueError();
    }
    QImage image = aImage;
    if (image.width() != miWidth || image.height() != miHeight) {
        image = image.scaled(miWidth, miHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    mImages.push_back({asKey, image});
    return Count();
}

const QImage& ImageList::Image(int aiIndex) const {
    if (aiIndex < 1 || aiIndex > Count()) {
        throw IndexOutOfBoundsError();
    }
    return mImages[static_cast<size_t>(aiIndex - 1)].image;
}

const QImage& ImageList::Image(const QString& asKey) const {
    const int i = IndexOf(asKey);
    if (i == 0) {
        throw ElementNotFoundError();
    }
    return Image(i);
}

int ImageList::IndexOf(const QString& asKey) const {
    if (asKey.isEmpty()) {
        return 0;
    }
    for (size_t i = 0; i < mImages.size(); ++i) {
        if (mImages[i].sKey == asKey) {
            return static_cast<int>(i) + 1;
        }
    }
    return 0;
}

QString ImageList::Key(int aiIndex) const {
    Image(aiIndex); // range check
    return mImages[static_cast<size_t>(aiIndex - 1)].sKey;
}

QIcon ImageList::Icon(const QString& asKey) const {
    if (asKey.isEmpty()) {
        return QIcon();
    }
    return QIcon(Pixmap(asKey));
}

} // namespace plat
