#include "Shared1/opengl/GlDrawStateSaver.h"

#include "Shared1/opengl/View.h"
#include "shared/graphics/gl/grDrawBuffer.h"

#include <GL/gl.h>

void GlDrawStateSaver::Set(int drawBuffer, int viewMode, bool force) {
    if (drawBuffer != 2) {
        const int current = grIsBackBuffer() ? 1 : 0;
        if (force || drawBuffer != current) {
            if (!m_drawBufferSaved) {
                m_drawBufferSaved = true;
                m_savedDrawBuffer = current;
            }
            grSetDrawBuffer(drawBuffer);
        }
    }
    if (viewMode != 3) {
        const int current = vwGetViewMode();
        if (force || viewMode != current) {
            if (!m_viewModeSaved) {
                m_viewModeSaved = true;
                m_savedViewMode = current;
                glMatrixMode(GL_MODELVIEW);
                glPushMatrix();
                glMatrixMode(GL_PROJECTION);
                glPushMatrix();
            }
            grSetViewMode(viewMode);
        }
    }
    if (drawBuffer != 0 && viewMode != 1)
        glEnable(GL_DEPTH_TEST);
    else
        glDisable(GL_DEPTH_TEST);
}

void GlDrawStateSaver::Restore() {
    if (m_drawBufferSaved) {
        grSetDrawBuffer(m_savedDrawBuffer);
        m_drawBufferSaved = false;
    }
    if (m_viewModeSaved) {
        grSetViewMode(m_savedViewMode);
        glMatrixMode(GL_PROJECTION);
        glPopMatrix();
        glMatrixMode(GL_MODELVIEW);
        glPopMatrix();
        m_viewModeSaved = false;
    }
}
