#include "security/notice/ChatKOVBO.h"

#include "core/funcoes/funcoes.Texto.h"
#include "core/session/USessao.h"
#include "parameters/company/UParametrosBO.h"

#include <QRegularExpression>
#include <QUrl>

using namespace Qt::StringLiterals;

TChatKOVBO &TChatKOVBO::getInstancia()
{
    static TChatKOVBO instancia;
    return instancia;
}

QString TChatKOVBO::MontaLink(const QString &pModelo, const QString &pNome, const QString &pUsuario,
                              const QString &pCodCliente)
{
    const QString nome = pNome.trimmed().isEmpty() ? pUsuario : pNome;
    // every character that would change the address is encoded, blanks as %20
    const QString nomeCodificado = QString::fromLatin1(QUrl::toPercentEncoding(nome));
    const QString codigo =
        QString::fromLatin1(QUrl::toPercentEncoding(funcoes::StrZero(pCodCliente.trimmed(), 8)));
    QString link = pModelo;
    link.replace(QRegularExpression(u"\\$nome"_s, QRegularExpression::CaseInsensitiveOption),
                 nomeCodificado);
    link.replace(QRegularExpression(u"\\$codcliente"_s, QRegularExpression::CaseInsensitiveOption),
                 codigo);
    return link;
}

QString TChatKOVBO::retornaLinkChatKOV() const
{
    const TParafat parafat = TParametrosBO::getInstancia().ParaFat();
    const QString modelo = parafat.MudarChat == 1   ? parafat.LinkChatKOV1
                           : parafat.MudarChat == 2 ? parafat.LinkChatKOV2
                                                    : parafat.LinkChatKOV;
    const TCadusua usuario = TSessao::get().Usuario();
    return MontaLink(modelo, usuario.Nome, usuario.Usuario, TSessao::get().CodClienteKOV());
}
