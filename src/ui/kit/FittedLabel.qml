import QtQuick
import Quillory

// One line that shrinks to its width, down to `minimumPixelSize`, instead of wrapping. `size` is the largest the
// type may be.
Label {
    // How wide the text is at `size`: a function, since few need it.
    function naturalWidth(): real {
        return TextFit.lineWidth(text, Theme.fontFamily, weight, size)
    }

    font.pixelSize: TextFit.lineSize(text, Theme.fontFamily, weight, width, minimumPixelSize, size)
    minimumPixelSize: 8
    wrapMode: Text.NoWrap
}
