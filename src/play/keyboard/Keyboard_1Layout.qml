import Quillory

// AZERTY
KeyboardRows { middleRow: 10 }
