#pragma once
// An image: a picture shown at its natural size or stretched to the control, with no
// background of its own. Click comes on mouse release.

#include "platform/widgets/Control.h"

#include <QPixmap>

class QLabel;

namespace plat {

class Image : public Control {
public:
    explicit Image(const QString& asName = QStringLiteral("Image"));

    const QPixmap& Picture() const { return mPicture; }
    void SetPicture(const QPixmap& aPicture);
    bool Stretch() const { return mbStretch; }
    void SetStretch(bool abStretch);
    int BorderStyle() const { return miBorderStyle; }
    void SetBorderStyle(int aiBorderStyle);

protected:
    std::unique_ptr<Control> NewOfSameKind() const override;
    void CopyDesignFrom(const Control& aSource) override;
    bool bClickOnMouseUp() const override { return true; }
    void ApplyColors() override {}

private:
    QLabel* LabelWidget() const;

    QPixmap mPicture;
    bool mbStretch = false;
    int miBorderStyle = 0;
};

} // namespace plat
