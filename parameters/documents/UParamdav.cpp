#include "parameters/documents/UParamdav.h"

#include "core/data/ErroDao.h"
#include "core/log/TLogArquivoBase.h"
#include "core/util/Util.Criptografia.h"
#include "core/util/Util.FormatoNumero.h"
#include "platform/EBase.h"

using namespace Qt::StringLiterals;

namespace {

QString numero(int pValor)
{
    return QString::number(pValor);
}

QString real(double pValor)
{
    return TFormatoNumero::FloatToStr(pValor);
}

QString dataCurta(const QDateTime &pData)
{
    if (!pData.isValid())
        return u"30/12/1899"_s;
    return pData.date().toString(u"dd/MM/yyyy"_s);
}

/// The payment-form columns both form tables share, in the fingerprint's order.
template <class TFormas> QStringList formas(const TFormas &f)
{
    return {f.Dinheiro, f.Cheque,     f.Receber,  f.Convenio, f.Ticket,
            f.Cartao,   f.Financeira, f.Creditos, f.Depositos};
}

} // namespace

void TParamdav::setFormaPagtoDav(const std::optional<TFormapagtodav> &pFormas)
{
    vFormaPagtoDav = pFormas;
    if (!pFormas)
        return;
    const QStringList marcadas = formas(*pFormas);
    vUsaAlgumaFormaDePagamento = marcadas.contains(u"S"_s) || pFormas->CarteiraDigital == 1;
}

bool TParamdav::VerificaSeEPrazoContraEntrega(const QString &pCodprazo) const
{
    if (!PrazosContraEntrega)
        return false;
    for (const TPrazoscontraentrega &prazo : *PrazosContraEntrega)
        if (prazo.Codprazo == pCodprazo)
            return true;
    return false;
}

QString TParamdav::HashCode() const
{
    try {
        QStringList l = {Codempresa,
                         numero(Efetuarreserva),
                         Tpodav,
                         Tpoprevenda,
                         Usavendedor2,
                         Pedirsegnumdavprevenda,
                         Mascaraquant,
                         Mascaravalor,
                         Truncarvaloresitens,
                         Validamultiplo,
                         numero(Exibecomissaovendedor),
                         numero(Limitedecredito),
                         numero(Clienteemdebito),
                         Verificaatrasotodasfiliais,
                         numero(Validadedavprevenda),
                         numero(Acaodoctoexpirado),
                         numero(Diasparaliberarreserva),
                         numero(Precopadraoavista),
                         Permitealterartpodocliente,
                         numero(Alteraprecosdeprodutos),
                         Bloqueardescontoporitem,
                         real(Percmaxdescontonodocto),
                         Desconsiderarfretetotaldocto,
                         numero(Vendaabaixoprecocusto),
                         numero(Vendaabaixoprecopromocional),
                         numero(Vendaabaixoprecoavista),
                         numero(Formaspagamentoativadas),
                         numero(Tpodoctocontasreceber),
                         numero(RelatorioPadrao),
                         Imagemimpressanodav,
                         ImportaItensVariasFiliais,
                         VendedorPorEmpresa,
                         ExibirAgregados,
                         SolicitaLiberacaoRemota,
                         PermitirVendaCliBloqueado,
                         Bloquearacrescimoporitem,
                         numero(Vendaacimadescontopermitido),
                         dataCurta(DataUltimaLibReservaAutom),
                         UtilizaConferenciaCega,
                         UtilizaControledeEntregasDAV,
                         numero(UtilizaProposta),
                         DestacaProdSemEstoque,
                         numero(VisualizaPrecoPesqProd)};
        if (vFormaPagtoDav)
            l << formas(*vFormaPagtoDav) << numero(vFormaPagtoDav->CarteiraDigital);
        if (Formapgtoavistanodav)
            l << formas(*Formapgtoavistanodav);
        if (const auto &t = TipoDoctoContasReceberDav)
            l << t->TipoDocpgreceber << t->TipoDocpgconvenio << t->TipoDocpgcartao
              << t->TipoDocpgfinanceira;
        if (const auto &b = BalancaDAV)
            l << b->Idenbalancacodbarra << b->Tipocodbarra << b->Tipobalanca << b->Portabalanca
              << numero(b->Digsrefcodbarra) << numero(b->Digsvalorcodbarra)
              << numero(b->Decimaiscodbarra) << numero(b->Digsprbalanca) << numero(b->Tamcodenvio)
              << (b->Modelobalancadav ? u"-1"_s : u"0"_s);
        if (const auto &r = Rentabilidade)
            l << real(r->Custooperacional) << real(r->Custosvenda) << real(r->Custosfinanceiros)
              << real(r->Percrentdesejado) << numero(r->Tipocusto) << numero(r->Tipocomissao)
              << r->Ativarentabilidade << r->Excluirclientes << r->Excluirvendedores;
        if (UsuarioAlteraPrecoDav)
            for (const TUsuarioalteraprecodav &u : *UsuarioAlteraPrecoDav)
                l << u.Usuario;
        if (Ordempesquisaproduto)
            for (const TOrdempesquisaproduto &o : *Ordempesquisaproduto)
                l << numero(o.Ordempesq);
        if (Modelorelatoriodav)
            for (const TModelorelatoriodav &m : *Modelorelatoriodav)
                l << m.Nomemodelorelatorio;
        return TManipulaMD5::getMd5(l);
    } catch (const std::exception &e) {
        throw EBase(u"Houve um problema ao verificar se houve alteração nos parâmteros do DAV."_s
                    + u'\r' + mensagemDe(e) + u'\r' + NomeClasse(typeid(e)));
    }
}
