import QtQuick
import Quillory

// One line that shrinks to its width instead of wrapping.
Label {
    fontSizeMode: Text.HorizontalFit
    minimumPixelSize: 8
    wrapMode: Text.NoWrap
}
