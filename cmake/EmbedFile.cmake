# cmake -DINPUT=file -DOUTPUT=file.cpp -DID=identifier -P EmbedFile.cmake
# Writes the bytes of INPUT as a C++ array named embedded_ID.
file(READ "${INPUT}" hex HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)" "\\1\n" bytes "${bytes}")
file(WRITE "${OUTPUT}" "#include <span>\n\nstatic const unsigned char data[] = {\n${bytes}\n};\nextern const std::span<const unsigned char> embedded_${ID}(data, sizeof data);\n")
