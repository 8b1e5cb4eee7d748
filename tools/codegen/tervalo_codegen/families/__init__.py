"""Families of generated classes. A family reads the entries of the kinds it
owns and adds its output files; a new family (tables, screens, views) is one
more module listed here."""

from . import commonxml, protocol

FAMILIES = {
    "commonxml": commonxml,
    "protocol": protocol,
}

# The configuration tables and their registry.
from . import table  # noqa: E402

FAMILIES["table"] = table

# The screens of eAllUIs and the views of their widgets.
from . import screens  # noqa: E402

FAMILIES["screens"] = screens

# What the screen registry registers, and the controller stubs.
from . import screenregistry  # noqa: E402

FAMILIES["screenregistry"] = screenregistry

# The developer message harness's builders.
from . import msgtest  # noqa: E402

FAMILIES["msgtest"] = msgtest
