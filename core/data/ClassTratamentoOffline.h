#pragma once
// The off-line branch integration rules: whether this installation is the server or a client
// of the off-line integration, which branches it may see, and two MD5 routines.
#include <QString>

class TFbConexao;

class TTratamentoOffline
{
public:
    /// pSysIntegracao is kept; no answer depends on it.
    TTratamentoOffline(TFbConexao &pConexao, bool PSysIntegracao)
        : vConexao(pConexao)
        , vSysIntegracao(PSysIntegracao)
    {}

    /// PARAWEB.ClienteServidor is filled; false on any failure.
    bool FClienteUsaOfflineLogin() const;
    /// Takes part in the off-line integration: PARAWEB is readable and the web-service
    /// integration is not switched on. False on any failure.
    bool FClienteUsaOffline() const;
    /// ClienteServidor is exactly "SERVIDOR".
    bool FFilialServidor() const;
    bool FLiquidacaoPagarConfigurada() const;
    bool FLiquidacaoReceberConfigurada() const;
    /// For an IN list: the server's branches not integrated off-line ('01','02'), or the
    /// client's own branch ('' when none); empty on a server without branches.
    QString FRetornaFiliaisPermitidas() const;
    /// The PARAWEB column (a name of the calling code) is "S"; false on any failure.
    static bool FBuscaParaWebBoolean(TFbConexao &vpConnection, const QString &vfNomeParametro);
    bool FFilialClienteIntegracaoOffLine(const QString &VFCodEmpresa) const;
    /// The program-wide consult-only flag of the logged user (False at start).
    static bool FGetUsuarioApenasConsulta();
    static void PSetUsuarioApenasConsulta(bool VPValor);
    /// One of the receivables integration triggers exists.
    bool FExisteIntegracaoReceberConfigurada() const;
    /// PARAWEB.CADASTROFILIAISCENTRALIZADOR is 1; false when the column is missing.
    bool CadatraTodasFiliaisCentralizador() const;

    bool SysIntegracao() const { return vSysIntegracao; }

private:
    /// The value of a PARAWEB column ("" without row).
    QString paraWeb(const QString &pColuna) const;

    TFbConexao &vConexao;
    bool vSysIntegracao;
};

namespace ClassTratamentoOffline {
/// MD5 of the file's bytes, 32 hexadecimal digits in upper case; raises when it cannot be read.
QString MD5Arquivo(const QString &pArquivo);
/// MD5 of the text in the workstation's code page (UTF-8 when it does not fit), same form.
QString MD5Texto(const QString &pTexto);
} // namespace ClassTratamentoOffline
