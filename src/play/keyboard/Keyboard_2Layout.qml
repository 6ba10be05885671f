import Quillory

// QWERTY and QWERTZ
KeyboardRows { middleRow: 9 }
