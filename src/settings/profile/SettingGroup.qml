import QtQuick
import Quillory

// A card of lines of the settings.
Card {
    default property alias lines: column.data

    width: parent.width
    height: column.height

    Column {
        id: column

        width: parent.width
        topPadding: Theme.spaceTiny
        bottomPadding: Theme.spaceTiny
    }
}
