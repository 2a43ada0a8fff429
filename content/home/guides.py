"""The guides that begin on the home page."""

from .guide_kit import free, guide, hold

guide(21, hold(enter=17000), free(17100))
