"""The X screen read straight from the server, for telling when a program first shows a frame,
and for screenshots; needs only libX11."""

import array
import ctypes
import struct
import zlib

from compare_peer_procs import SetupError


class XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.c_void_p), ("byte_order", ctypes.c_int),
                ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int),
                ("bitmap_pad", ctypes.c_int), ("depth", ctypes.c_int),
                ("bytes_per_line", ctypes.c_int), ("bits_per_pixel", ctypes.c_int)]


class Screen:
    """Reads the whole X screen straight from the server: one request per look, a few ms on
    1280 x 800, so a first frame is seen within a few ms of being shown."""

    ZPIXMAP = 2
    SAMPLE_STEP = 13  # every 13th pixel: spread over rows and columns, cheap to count

    def __init__(self, display, width, height):
        try:
            self.x = ctypes.CDLL("libX11.so.6")
        except OSError:
            raise SetupError("libX11.so.6 not found (Debian package libx11-6)")
        x = self.x
        x.XOpenDisplay.restype = ctypes.c_void_p
        x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x.XDefaultRootWindow.restype = ctypes.c_ulong
        x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        x.XGetImage.restype = ctypes.c_void_p
        x.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                                ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        x.XDestroyImage.argtypes = [ctypes.c_void_p]
        x.XCloseDisplay.argtypes = [ctypes.c_void_p]
        self.display = x.XOpenDisplay(display.encode())
        if not self.display:
            raise SetupError("cannot connect to the X server at " + display)
        self.root = x.XDefaultRootWindow(self.display)
        self.width, self.height = width, height
        self.blank = None

    def grab(self):
        """(bytes per line, 32-bit pixel data) of the whole screen."""
        p = self.x.XGetImage(self.display, self.root, 0, 0, self.width, self.height, 0xFFFFFFFF, self.ZPIXMAP)
        if not p:
            raise SetupError("cannot read the X screen")
        image = XImage.from_address(p)
        if image.bits_per_pixel != 32:
            self.x.XDestroyImage(p)
            raise SetupError("the X screen must be 24 or 32 bits deep")
        data = ctypes.string_at(image.data, image.bytes_per_line * image.height)
        stride = image.bytes_per_line
        self.x.XDestroyImage(p)
        return stride, data

    def samples(self, data):
        return array.array("I", data)[::self.SAMPLE_STEP]

    def remember_blank(self):
        self.blank = set(self.samples(self.grab()[1]))

    def painted(self):
        """Whether something that looks like a frame is on the screen: at least 1 % of the
        screen differs from the empty screen, in more than three colours. A window mapped
        with a plain background (one colour) does not count."""
        s = self.samples(self.grab()[1])
        changed = [v for v in s if v not in self.blank] if len(self.blank) > 1 else None
        if changed is None:
            only = next(iter(self.blank))
            if len(s) - s.count(only) < len(s) // 100:
                return False
            return len(set(s)) - 1 > 3
        return len(changed) >= len(s) // 100 and len(set(changed)) > 3

    def save_png(self, path):
        stride, data = self.grab()
        rows = []
        for y in range(self.height):
            line = data[y * stride:y * stride + self.width * 4]
            rgb = bytearray(self.width * 3)
            rgb[0::3], rgb[1::3], rgb[2::3] = line[2::4], line[1::4], line[0::4]
            rows.append(b"\0" + bytes(rgb))

        def chunk(kind, body):
            return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

        with open(path, "wb") as f:
            f.write(b"\x89PNG\r\n\x1a\n")
            f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0, 0, 0)))
            f.write(chunk(b"IDAT", zlib.compress(b"".join(rows), 6)))
            f.write(chunk(b"IEND", b""))

    def close(self):
        if self.display:
            self.x.XCloseDisplay(self.display)
            self.display = None
