#include "core/session/UNivelAcesso.h"

using namespace Qt::StringLiterals;

namespace {
/// Upper case of ASCII letters only: screen names are ASCII, and an accented name recorded by
/// another module must keep matching as it does there.
QString maiusculasAsciiNivelAcesso(const QString &pTexto)
{
    QString resultado = pTexto;
    for (QChar &c : resultado)
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - (u'a' - u'A'));
    return resultado;
}
} // namespace

qsizetype TColNivelAcesso::indice(const QString &pForm) const
{
    const QString procurado = maiusculasAsciiNivelAcesso(pForm);
    for (qsizetype i = 0; i < m_itens.size(); ++i)
        if (maiusculasAsciiNivelAcesso(m_itens.at(i).Form()) == procurado)
            return i;
    return -1;
}

TNivelAcesso TColNivelAcesso::Retorna(const QString &pForm) const
{
    const qsizetype i = indice(pForm);
    if (i >= 0)
        return m_itens.at(i);
    TNivelAcesso novo;
    novo.Form(pForm);
    return novo;
}

void TColNivelAcesso::Exclui(const TNivelAcesso &pNivel)
{
    const qsizetype i = indice(pNivel.Form());
    if (i >= 0)
        m_itens.removeAt(i);
}

TTpNivelAcesso NivelDoTexto(const QString &pNivel)
{
    bool ok = false;
    const int nivel = pNivel.trimmed().toInt(&ok);
    return ok ? NivelDoNumero(nivel) : TTpNivelAcesso::tnNenhum;
}

TTpNivelAcesso NivelDoNumero(int pNivel)
{
    switch (pNivel) {
    case 1:
        return TTpNivelAcesso::tnConsulta;
    case 2:
        return TTpNivelAcesso::tnIncAlt;
    case 3:
        return TTpNivelAcesso::tnTotal;
    case 4:
        return TTpNivelAcesso::tnConsulta;
    default:
        return TTpNivelAcesso::tnNenhum;
    }
}
