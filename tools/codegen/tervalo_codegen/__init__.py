"""The project's code generator: one description format, one family per kind of class."""
