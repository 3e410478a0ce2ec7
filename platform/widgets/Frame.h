#pragma once
// A frame: a captioned box that holds controls, measuring them in twips. With no border
// it shows neither line nor caption (the input panels' frames).

#include "platform/widgets/Container.h"
#include "platform/widgets/Control.h"

class QGroupBox;

namespace plat {

class Frame : public Control, public Container {
public:
    explicit Frame(const QString& asName = QStringLiteral("Frame"));
    ~Frame() override;

    const QString& Caption() const { return msCaption; }
    void SetCaption(const QString& asCaption);
    int BorderStyle() const { return miBorderStyle; }
    void SetBorderStyle(int aiBorderStyle);

    // Container
    QWidget* ClientWidget() const override { return Control::Widget(); }
    double UnitsPerPixelX() const override;
    double UnitsPerPixelY() const override;
    QString ContainerName() const override { return Name(); }
    Container* TopContainer() override;

protected:
    std::unique_ptr<Control> NewOfSameKind() const override;
    void CopyDesignFrom(const Control& aSource) override;
    bool bClickOnMouseUp() const override { return true; }

private:
    QGroupBox* Box() const;
    void ApplyLook();

    QString msCaption;
    int miBorderStyle = 1;
};

} // namespace plat
