// msimg32.h -- colour-keyed copies (the software GDI fills this in).
#pragma once
