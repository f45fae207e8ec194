#include "core/session/UsuarioBO.h"

#include "core/data/ErroDao.h"
#include "core/data/UAberturacaixaDao.h"
#include "core/data/Util.Conexao.h"
#include "core/log/TLogArquivoBase.h"
#include "core/session/UCadusuaDao.h"
#include "platform/EBase.h"

#include <QStringList>

#include <typeinfo>

using namespace Qt::StringLiterals;

namespace {

/// Fixed text, CR, the inner message.
template <class F> auto comFalha(const QString &pTexto, F pOperacao)
{
    try {
        return pOperacao();
    } catch (const std::exception &e) {
        throw EBase(pTexto + u'\r' + mensagemDe(e));
    }
}

QString falhaPermissao(const QString &pCampo)
{
    return u"Falha ao buscar dados da permissão \"%1\"."_s.arg(pCampo);
}

/// The next number of the price cycle; prices outside it restart at 1.
int proximoNumero(int pPreco, bool pPromo)
{
    switch (pPreco) {
    case 0:
        return 1;
    case 1:
        return 2;
    case 2:
        return 3;
    case 3:
        return 4;
    case 4:
        return pPromo ? 5 : 1;
    case 8:
        return 9;
    case 9:
        return 10;
    case 10:
        return 11;
    case 11:
        return 8;
    default: // 5, 99 and numbers the cycle does not hold
        return 1;
    }
}

} // namespace

int ProximoPrecoPermitido(const QString &pPrecosaalterar, int pPreco, bool pPromo,
                          bool pRetornaMenos1)
{
    const QStringList itens =
        pPrecosaalterar.isEmpty() ? QStringList() : pPrecosaalterar.split(u'/');
    QList<int> valores;
    for (const QString &item : itens)
        valores << item.trimmed().toInt(); // 0 when not a number
    int r = pPreco;
    if (itens.isEmpty())
        return r;
    if (itens.size() == 1 && itens.first().trimmed() == u"C"_s)
        return pRetornaMenos1 ? 0 : 1;
    // Every number of a cycle once: a list that allows none of them gives the price unchanged.
    for (int passo = 0; passo < 6; ++passo) {
        r = proximoNumero(r, pPromo);
        if (r >= 8) {
            if (valores.contains(r - 7))
                return pRetornaMenos1 ? (r == 8 ? 11 : r - 1) : r;
            continue;
        }
        if (valores.contains(r) || (r == 5 && pPromo))
            return (pRetornaMenos1 && r != 0) ? r - 1 : r;
    }
    return pPreco;
}

TUsuarioBO &TUsuarioBO::getInstancia()
{
    static TUsuarioBO bo;
    return bo;
}

TFbConexao &TUsuarioBO::conexao() const
{
    return TConexao::get().getConn();
}

std::optional<TCadusua> TUsuarioBO::RetornaUsuario(const QString &pUsuario) const
{
    return comFalha(u"Falha ao buscar dados do usuário \"%1\"."_s.arg(pUsuario),
                    [&] { return TCadusuaDao(conexao()).FRetorna(pUsuario); });
}

std::optional<TColCadusua> TUsuarioBO::RetornaTodos(const QString &pCampoOrdernacao, bool pAdmin,
                                                    bool pAtivos) const
{
    return comFalha(u"Falha ao buscar dados de todos os usuários."_s, [&] {
        return TCadusuaDao(conexao()).FRetornaColecao(pCampoOrdernacao, pAdmin, pAtivos);
    });
}

TColCadusua TUsuarioBO::RetornaUsuariosPermissao(const QString &pCampo) const
{
    return comFalha(falhaPermissao(pCampo),
                    [&] { return TCadusuaDao(conexao()).RetornaUsuariosPermissao(pCampo); });
}

bool TUsuarioBO::GravaPermissaoUsuarios(const QString &pCampo,
                                        const TColCadusua &pColUsuarios) const
{
    return comFalha(falhaPermissao(pCampo), [&] {
        // All the users or none: a failure on one must not leave the others changed.
        TEscopoTransacao transacao(conexao());
        const bool gravou = TCadusuaDao(conexao()).GravaPermissaoUsuarios(pCampo, pColUsuarios);
        transacao.Confirma();
        return gravou;
    });
}

bool TUsuarioBO::VerificaPermissao(const QString &pUsuario, const QString &pCampo) const
{
    return comFalha(falhaPermissao(pCampo),
                    [&] { return TCadusuaDao(conexao()).VerificaPermissao(pUsuario, pCampo); });
}

bool TUsuarioBO::VerificaBloqueioPesquisaCliente(const QString &pUsuario) const
{
    return comFalha(u"Falha ao buscar dados de permissão."_s, [&] {
        const std::optional<TCadusua> usuario = TCadusuaDao(conexao()).FRetorna(pUsuario);
        return usuario && usuario->PesqClienteCPFCNPJ;
    });
}

bool TUsuarioBO::concedePermissaoListaCliente(const QString &pUsuario) const
{
    try {
        return TCadusuaDao(conexao()).concedePermissaoListaClientes(pUsuario);
    } catch (const std::exception &e) {
        throw EBase(mensagemComMotivo(u"Erro ao conceder permissões na lista de clientes."_s,
                                      mensagemDe(e)));
    }
}

bool TUsuarioBO::retiraPermissaoListaCliente(const QString &pUsuario) const
{
    try {
        return TCadusuaDao(conexao()).retiraPermissaoListaClientes(pUsuario);
    } catch (const std::exception &e) {
        throw EBase(mensagemComMotivo(u"Erro ao retirar permissões na lista de clientes."_s,
                                      mensagemDe(e)));
    }
}

bool TUsuarioBO::retornaPermissaoListaCliente(const QString &pUsuario) const
{
    return TCadusuaDao(conexao()).retornaPermissaoListaCliente(pUsuario);
}

bool TUsuarioBO::atualizaColecao(const TColCadusua &pColCadUsua) const
{
    TEscopoTransacao transacao(conexao());
    const bool gravou = TCadusuaDao(conexao()).FUpdateColecao(pColCadUsua);
    transacao.Confirma();
    return gravou;
}

int TUsuarioBO::RetornaNivelAcesso(const QString &pUsuario, const QString &pOpcaoMenu) const
{
    if (pUsuario.trimmed().isEmpty() || pOpcaoMenu.trimmed().isEmpty())
        return 0;
    try {
        return TCadusuaDao(conexao()).RetornaNivelAcesso(pUsuario, pOpcaoMenu);
    } catch (const std::exception &e) {
        throw EBase(mensagemDe(e) + u'\r' + NomeClasse(typeid(e)));
    }
}

QString TUsuarioBO::RetornaTurnoUsuario(const QString &pCodEmpresa, const QString &pUsuario,
                                        int pAberturaEcf, const QDate &pDt_Abertura) const
{
    return TAberturacaixaDao(conexao()).RetornaTurnoCaixaAberto(pCodEmpresa, pUsuario, pAberturaEcf,
                                                                pDt_Abertura);
}

int TUsuarioBO::retornaProximoPrecoPermitido(const QString &pUsuario, int pPreco, bool pPromo,
                                             bool pRetornaMenos1) const
{
    const std::optional<TCadusua> usuario = TCadusuaDao(conexao()).FRetorna(pUsuario);
    if (!usuario)
        return 0;
    return ProximoPrecoPermitido(usuario->Precosaalterar, pPreco, pPromo, pRetornaMenos1);
}
