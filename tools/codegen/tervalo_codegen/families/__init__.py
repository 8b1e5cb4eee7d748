"""Families of generated classes. A family reads the entries of the kinds it
owns and adds its output files; a new family (tables, Common.xml sections,
screens, views) is one more module listed here."""

from . import protocol

FAMILIES = {
    "protocol": protocol,
}
