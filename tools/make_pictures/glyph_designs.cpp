#include "glyph_designs.h"

// Letters: k black, m maroon, r red, y yellow, b blue, a aqua, f fuchsia, w white
// (all sixteen in palette16.h); '.' is the picture's background.

const PixelArt& ClearGlyphArt() {
    static const PixelArt art{{
        "....................",
        "...kk...............",
        "..kmrk..............",
        ".kmmmrk.............",
        "kmmmmmrk............",
        "kkmmmmmrk...........",
        "kmkmmmmmrk..........",
        "kmmkmmmmmrk.........",
        ".kmmkmmmmmrk........",
        "..kmmkmmmmkwk.......",
        "...kmmkmmkwwwk......",
        "....kmmkkwwwwwk.....",
        ".....kmkwkwwwwwk....",
        "......kkwwkwwwwk....",
        ".......kwwwkwwk.....",
        "........kwwwkk......",
        ".........kkkkwwwwww.",
        "...........w.wwwwwww",
        "..........w.w.......",
        "....................",
    }, 's'};
    return art;
}

const PixelArt& CloseGlyphArt() {
    static const PixelArt art{{
        "....................",
        "....................",
        "...kk..........kk...",
        "..kbrk........kark..",
        "..krrrk......krrrk..",
        "...krrrk....krrrk...",
        "....krrrk..krrrk....",
        ".....krrrkkrrrk.....",
        "......krrrrrrk......",
        ".......krrrrk.......",
        ".......krrrrk.......",
        "......krrrrrrk......",
        ".....krrrkkrrrk.....",
        "....krrrk..krrrk....",
        "...krrrk....krrrk...",
        "..krrrk......krrrk..",
        "..kyrk........kfrk..",
        "...kk..........kk...",
        "....................",
        "....................",
    }, 'w'};
    return art;
}

const PixelArt& MainIconArt() {
    static const PixelArt art{{
        ".........................yy.....",
        "........................yy......",
        "......kkkkkkk......kkkkkyy......",
        "....kkrrrrrrrkk..kkrrrryyrkk....",
        "...krrwwwrrrrrrkkrrrrrryyrrrk...",
        "...krwwrrrrrrrrrrrrrrryyrrrrk...",
        "..krwwrrrrrrrrrrrrrrrryyrrrrrk..",
        "..krwrrrrrrrrrrrrrrrryyrrrrrrk..",
        "..krwrrrrrrrrrrrrrrrryyrrrrrmk..",
        "..krrrrrrrrrrrrryyrryyrrrrrrmk..",
        "..krrrrrrrrrrrryyyyryyrrrrrrmk..",
        "..krrrrrrrrrrrryyryyyrrrrrrrmk..",
        "..krrrrrrrrrrryyrrryyrrrrrrrmk..",
        "..krrrrrrrrrrryyrrrrrrrrrrrrmk..",
        "...krrrrrrrrryyrrrrrrrrrrrrmk...",
        "...krrrrrrrrryyrrrrrrrrrrrrmk...",
        "...krrrrrrrryyrrrrrrrrrrrrrmk...",
        "....krrrrrrryyrrrrrrrrrrrrmk....",
        ".....kryyrryyrrrrrrrrrrrrmk.....",
        ".....kyyyyryyrrrrrrrrrrrrmk.....",
        "......yyryyyrrrrrrrrrrrrmk......",
        ".....yykrryyrrrrrrrrrrrmk.......",
        ".....yy.krrrrrrrrrrrrrmk........",
        "....yy...kkrrrrrrrrrmkk.........",
        "....yy.....krrrrrrmmk...........",
        "...yy.......kkrrmmkk............",
        "...yy.........kmmk..............",
        "..yy...........kk...............",
        "..yy............................",
        ".yy.............................",
        ".yy.............................",
        "................................",
    }, '\0'};
    return art;
}
