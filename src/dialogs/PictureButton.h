// CPictureButton: a push button that is nothing but a picture, one for up and one for pressed.
#pragma once

#include "platform/BitmapIds.h"

#include <QPushButton>

class CPictureButton : public QPushButton {
    Q_OBJECT

public:
    static constexpr unsigned kPressedBitmap = kBitmapButtonOkPressed;
    static constexpr unsigned kUpBitmap = kBitmapButtonOkUp;
    // The size of both pictures.
    static constexpr int kWidth = 41;
    static constexpr int kHeight = 39;

    explicit CPictureButton(QWidget* pParent = nullptr);

    // The picture the button shows in its current state.
    unsigned CurrentBitmap() const { return isDown() ? kPressedBitmap : kUpBitmap; }

protected:
    // A plain copy of the picture from its top-left corner; never a focus rectangle.
    void paintEvent(QPaintEvent* pEvent) override;
};
