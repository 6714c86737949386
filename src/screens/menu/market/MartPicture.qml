import QtQuick
import Tavlo.Ui

// The picture of a market item, by its category and number.
Item {
    id: picture

    property int category
    property int icon

    Image {
        anchors.fill: parent
        visible: picture.category === 0 || picture.category === 2
        source: picture.category === 0 ? Art.ThemePicture(picture.icon)
              : picture.category === 2 ? Art.TablePicture(picture.icon) : ""
        fillMode: Image.Stretch

        Tint {
            anchors.fill: parent
            visible: picture.category === 0 && picture.icon === 0
            tint: Theme.martFirstTheme
        }
    }
    CardStyleSample {
        anchors.fill: parent
        visible: picture.category === 1
        number: picture.icon
    }
    Avatar {
        anchors.centerIn: parent
        visible: picture.category === 4
        number: picture.icon
        size: 0.8 * Math.min(picture.width, picture.height)
    }
    Emoji {
        anchors.centerIn: parent
        visible: picture.category === 5
        number: Art.MartEmoji(picture.icon)
        size: 0.8 * Math.min(picture.width, picture.height)
    }
}
